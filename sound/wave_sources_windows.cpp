// Windows: the recordings are RCDATA resources of the module (FindResourceA,
// LoadResource, LockResource, SizeofResource for the real size); files are mapped with
// CreateFileA (read access, shared read), CreateFileMappingA and MapViewOfFile, their
// two handles closed as soon as the view exists. The Windows build fills these in; until
// then nothing is found.
#if defined(_WIN32)

#include "sound/wave_sources.h"

namespace zentavio {

std::span<const uint8_t> module_resource(void*, const char*) { return {}; }

FileView::FileView(const char*) {}

FileView::~FileView() {}

}  // namespace zentavio

#endif
