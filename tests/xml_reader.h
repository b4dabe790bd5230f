// A strict little XML reader for the tests: elements, attributes, text and the five
// predefined entities. Anything malformed (a tag closed by another name, an attribute
// without quotes, a stray '<' or '&') throws, so a test that reads a document also
// checks that it is well formed.
#pragma once

#include <cctype>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zentavio::testing {

// A parsed element. Children are held by value, and parent pointers are set only once the whole
// tree is built (XmlReader::link), so a copy of a node keeps parent pointers into the tree it was
// copied from.
struct XmlNode {
    std::string name;
    std::map<std::string, std::string> attributes;
    // Every text run directly inside this element is appended here, across any children between
    // the runs: <a>x<b/>y</a> gives "xy".
    std::string text;  // the text directly inside, entities decoded
    std::vector<XmlNode> children;
    const XmlNode* parent = nullptr;

    // A missing key and a key with an empty value both give an empty string; has() tells them
    // apart.
    std::string attribute(const std::string& key) const {
        const auto it = attributes.find(key);
        return it == attributes.end() ? std::string{} : it->second;
    }
    bool has(const std::string& key) const { return attributes.count(key) != 0; }

    // Every node below (and including) this one that satisfies `wanted`, in document order.
    std::vector<const XmlNode*> all(const std::function<bool(const XmlNode&)>& wanted) const {
        std::vector<const XmlNode*> found;
        // visit is pre-order, so a node is found before anything inside it, and earlier siblings
        // before later ones.
        visit([&](const XmlNode& n) {
            if (wanted(n)) found.push_back(&n);
        });
        return found;
    }

    // Calls f on this node first, then recurses into each child from first to last.
    void visit(const std::function<void(const XmlNode&)>& f) const {
        f(*this);
        for (const XmlNode& c : children) c.visit(f);
    }

    // The nearest enclosing node with this attribute, or null.
    const XmlNode* enclosing_with(const std::string& key) const {
        // The search starts at the parent, so this node's own attributes never count.
        for (const XmlNode* p = parent; p; p = p->parent) {
            if (p->has(key)) return p;
        }
        return nullptr;
    }
};

// A recursive-descent parser over a string_view it does not own, so the text must outlive read().
// The single cursor at_ is also the position that fail reports. Only elements are parsed: a
// declaration, comment or CDATA section ('<?', '<!') fails in name().
class XmlReader {
public:
    // The document's root element (with its parents linked).
    static std::unique_ptr<XmlNode> read(std::string_view text) {
        XmlReader r(text);
        r.skip_blanks();
        // element() returns by value. The node is moved to the heap before link runs, so parent
        // pointers aim at the final addresses.
        auto root = std::make_unique<XmlNode>(r.element());
        r.skip_blanks();
        // Only blanks may follow the root element; trailing text or a second root fails.
        if (r.at_ < r.text_.size()) r.fail("content after the root element");
        link(*root, nullptr);
        return root;
    }

private:
    explicit XmlReader(std::string_view text) : text_(text) {}

    [[noreturn]] void fail(const std::string& why) const {
        throw std::runtime_error("XML at " + std::to_string(at_) + ": " + why);
    }

    static void link(XmlNode& n, const XmlNode* parent) {
        n.parent = parent;
        for (XmlNode& c : n.children) link(c, &n);
    }

    // at_ never passes text_.size(), so substr does not throw. Near the end it compares a shorter
    // piece and returns false.
    bool ahead(std::string_view s) const { return text_.substr(at_, s.size()) == s; }
    void expect(std::string_view s) {
        if (!ahead(s)) fail("expected '" + std::string(s) + "'");
        at_ += s.size();
    }
    void skip_blanks() {
        while (at_ < text_.size() && std::string_view(" \t\r\n").find(text_[at_]) != std::string_view::npos) ++at_;
    }

    // A name is one or more ASCII letters, digits, '-', '_', ':' or '.', and may start with a
    // digit. An empty name fails.
    std::string name() {
        const size_t start = at_;
        while (at_ < text_.size() && (std::isalnum(static_cast<unsigned char>(text_[at_])) || text_[at_] == '-' ||
                                      text_[at_] == '_' || text_[at_] == ':' || text_[at_] == '.')) {
            ++at_;
        }
        if (at_ == start) fail("expected a name");
        return std::string(text_.substr(start, at_ - start));
    }

    // Entities are matched as exact text, so a numeric reference such as &#38; fails as unknown. A
    // raw '>' passes through. Errors report at_, which is the start of the raw run.
    std::string decoded(std::string_view raw) const {
        static const std::pair<std::string_view, char> entities[] = {
            {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
        std::string out;
        for (size_t i = 0; i < raw.size();) {
            if (raw[i] == '<') fail("'<' in text");
            if (raw[i] != '&') {
                out += raw[i++];
                continue;
            }
            bool known = false;
            for (const auto& [entity, c] : entities) {
                if (raw.substr(i, entity.size()) == entity) {
                    out += c;
                    i += entity.size();
                    known = true;
                    break;
                }
            }
            if (!known) fail("unknown entity");
        }
        return out;
    }

    // Called with the cursor on '<'. It returns with the cursor just past '/>' or past the '>' of
    // the closing tag.
    XmlNode element() {
        expect("<");
        XmlNode n;
        n.name = name();
        for (;;) {
            skip_blanks();
            if (ahead("/>")) {
                at_ += 2;
                return n;
            }
            if (ahead(">")) {
                ++at_;
                break;
            }
            const std::string key = name();
            expect("=");
            // Either quote kind is accepted, and the value runs to the next quote of the same
            // kind, so title='say "hi"' keeps its inner quotes.
            const char quote = at_ < text_.size() ? text_[at_] : '\0';
            if (quote != '"' && quote != '\'') fail("attribute value without quotes");
            const size_t end = text_.find(quote, ++at_);
            if (end == std::string_view::npos) fail("unterminated attribute");
            // emplace fails on a key already present, which is how a repeated attribute is caught.
            if (!n.attributes.emplace(key, decoded(text_.substr(at_, end - at_))).second) fail("repeated attribute");
            at_ = end + 1;
        }
        // Each pass appends the decoded text up to the next '<'. Then either the matching closing
        // tag ends this element, or a child element is parsed recursively.
        for (;;) {
            const size_t lt = text_.find('<', at_);
            if (lt == std::string_view::npos) fail("unclosed <" + n.name + ">");
            n.text += decoded(text_.substr(at_, lt - at_));
            at_ = lt;
            if (ahead("</")) {
                at_ += 2;
                if (name() != n.name) fail("</...> does not close <" + n.name + ">");
                // Blanks are allowed between the closing name and '>', as in </a >.
                skip_blanks();
                expect(">");
                return n;
            }
            n.children.push_back(element());
        }
    }

    std::string_view text_;
    size_t at_ = 0;
};

}  // namespace zentavio::testing
