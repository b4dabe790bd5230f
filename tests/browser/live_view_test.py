#!/usr/bin/env python3
"""The live view in a real (headless) browser.

Starts `zentavio-sim serve --port 0` (any free port, read back from its first line),
opens the page in headless Chromium, lets the load sequence (no loading panel shown: a
cold start) close the windows it opened, opens the TADG and battery window and the
electrical panel from the window list, puts the master selector on the batteries, turns
the battery switch to its centre and back up by clicking its areas in the picture, and
watches the battery-bus lamps go out and come back in the live SVG. Then a tooltip under the cursor, the timeline, and malformed
requests, which get an error status while the server goes on serving. The server is
always stopped (Ctrl-C, as a user would) and the browser always closed.

usage: live_view_test.py <zentavio-sim> <chromium> <chromedriver>
"""
import http.client
import os
import re
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import time
import urllib.error
import urllib.request

from selenium import webdriver
from selenium.common.exceptions import JavascriptException
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.support.ui import WebDriverWait

LOAD_SEQUENCE_CYCLES = 40  # the countdown to a cold start, the settings, the closing
TADG_AND_BATTERY = 10100
ELECTRICAL_PANEL = 10080
BATTERY_BUS_LAMPS = ["7", "8", "10", "11", "12"]  # elec_bus_bat_tz, lit on the battery
PATIENCE = 20  # seconds for anything the page should show


def start_server(sim, output):
    server = subprocess.Popen([sim, "serve", "--port", "0"], stdout=output, stderr=subprocess.STDOUT,
                              stdin=subprocess.DEVNULL)
    deadline = time.monotonic() + PATIENCE
    while time.monotonic() < deadline:
        output.seek(0)
        found = re.search(r"http://127\.0\.0\.1:(\d+)/", output.read().decode(errors="replace"))
        if found:
            return server, int(found.group(1))
        if server.poll() is not None:
            break
        time.sleep(0.1)
    raise AssertionError("the server did not say where it listens")


def stop_server(server):
    if server.poll() is None:
        server.send_signal(signal.SIGINT)
        try:
            return server.wait(timeout=15)
        except subprocess.TimeoutExpired:
            server.kill()
            server.wait()
            raise AssertionError("the server did not stop on Ctrl-C")
    return server.returncode


def browser(chromium, chromedriver, profile):
    options = webdriver.ChromeOptions()
    options.binary_location = chromium
    for flag in ["--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
                 "--disable-background-networking", "--disable-component-update", "--disable-sync",
                 "--disable-dev-shm-usage", "--window-size=1800,2600", "--user-data-dir=" + profile]:
        options.add_argument(flag)
    driver = webdriver.Chrome(service=Service(executable_path=chromedriver), options=options)
    driver.set_page_load_timeout(PATIENCE)
    driver.set_script_timeout(PATIENCE)
    return driver


def wait_for(driver, what, check):
    WebDriverWait(driver, PATIENCE, poll_frequency=0.1, ignored_exceptions=[JavascriptException]).until(
        lambda d: check(d), message="waited for " + what)


def drawn(driver, selector):
    return driver.execute_script("return document.querySelector(arguments[0]) !== null;",
                                 "#cockpit svg " + selector)


def point_of(driver, selector, fx=0.5, fy=0.5):
    """A point inside the element (fractions of its box), in viewport pixels, scrolled into view."""
    return driver.execute_script("""
        const e = document.querySelector(arguments[0]);
        if (!e) return null;
        e.scrollIntoView({block: 'center'});
        const r = e.getBoundingClientRect();
        return [r.left + r.width * arguments[1], r.top + r.height * arguments[2]];""",
                                 "#cockpit svg " + selector, fx, fy)


def click_area(driver, gauge, area):
    selector = '.click-area[data-gauge="%s"][data-area="%d"]' % (gauge, area)
    wait_for(driver, selector, lambda d: point_of(d, selector) is not None)
    x, y = point_of(driver, selector)
    actions = ActionBuilder(driver)
    actions.pointer_action.move_to_location(int(x), int(y)).click()
    actions.perform()


def lamps_lit(driver):
    return [k for k in BATTERY_BUS_LAMPS
            if drawn(driver, '.gauge[data-gauge="elec_bus_bat_tz"] [data-element="%s"]' % k)]


def cycle_shown(driver):
    text = driver.execute_script("return document.getElementById('clock').textContent;")
    found = re.match(r"cycle (\d+)", text or "")
    return int(found.group(1)) if found else -1


def open_window(driver, window):
    box = '#windows input[data-window="%d"]' % window
    wait_for(driver, "the window list", lambda d: d.execute_script("return document.querySelector(arguments[0]) !== null;", box))
    driver.execute_script("const b = document.querySelector(arguments[0]); if (!b.checked) b.click();", box)
    wait_for(driver, "window %d" % window, lambda d: drawn(d, '.window[data-window="%d"]' % window))


def status_of(port, method, path):
    connection = http.client.HTTPConnection("127.0.0.1", port, timeout=PATIENCE)
    try:
        connection.request(method, path, body=b"" if method == "POST" else None)
        return connection.getresponse().status
    finally:
        connection.close()


def raw_status(port, request):
    with socket.create_connection(("127.0.0.1", port), timeout=PATIENCE) as s:
        s.sendall(request)
        reply = s.recv(200).decode(errors="replace")
    return int(reply.split()[1]) if reply.startswith("HTTP/") else None


def check_live_view(driver, port):
    driver.get("http://127.0.0.1:%d/" % port)
    wait_for(driver, "the first picture", lambda d: drawn(d, '.window[data-window="0"]'))
    wait_for(driver, "the load sequence to end", lambda d: cycle_shown(d) > LOAD_SEQUENCE_CYCLES)
    open_window(driver, TADG_AND_BATTERY)
    open_window(driver, ELECTRICAL_PANEL)
    # Cold and dark: the master selector's right area (RESEAU BORD) puts the batteries on.
    wait_for(driver, "a cold cockpit", lambda d: lamps_lit(d) == [])
    click_area(driver, "elec_mas_sw_tz", 3)
    wait_for(driver, "the battery-bus lamps on the battery", lambda d: lamps_lit(d) == BATTERY_BUS_LAMPS)

    # The switch's centre area (17, 125, 78, 88): the battery bus loses the battery.
    click_area(driver, "commut_batt_tz", 2)
    wait_for(driver, "the lamps to go out", lambda d: lamps_lit(d) == [])
    wait_for(driver, "the centre image", lambda d: drawn(d, '.gauge[data-gauge="commut_batt_tz"] [data-element="2"]'))
    # Its upper area: back on the battery.
    click_area(driver, "commut_batt_tz", 1)
    wait_for(driver, "the lamps to come back", lambda d: lamps_lit(d) == BATTERY_BUS_LAMPS)

    # The timeline beside the cockpit shows the clicks.
    wait_for(driver, "the clicks in the timeline",
             lambda d: "click commut_batt_tz" in d.find_element("id", "timeline").text)

    # The tooltip of the area under the cursor.
    selector = '.click-area[data-gauge="elec_ext_pwr_tz"]'
    x, y = point_of(driver, selector)
    actions = ActionBuilder(driver)
    actions.pointer_action.move_to_location(int(x), int(y))
    actions.perform()
    ActionChains(driver).move_by_offset(1, 1).perform()
    wait_for(driver, "the tooltip", lambda d: d.execute_script(
        "const t = document.getElementById('tooltip'); return t.style.display === 'block' && t.textContent;")
        == "ask to connect/disconnect ground power unit")


def check_malformed_requests(driver, port):
    bad = [
        ("POST", "/click?gauge=commut_batt_tz&x=forty&y=150&button=left", 400),
        ("POST", "/click?gauge=commut_batt_tz%0Asnapshot%20x.svg&x=40&y=150&button=left", 400),
        ("POST", "/click?gauge=no_such_gauge&x=1&y=1&button=left", 409),
        ("POST", "/window?id=10100&state=ajar", 400),
        ("GET", "/bitmaps/../../etc/passwd", 404),
        ("GET", "/bitmaps/99999.bmp", 404),
        ("GET", "/no/such/page", 404),
    ]
    for method, path, expected in bad:
        status = status_of(port, method, path)
        assert status == expected, "%s %s: %d, not %d" % (method, path, status, expected)
    status = raw_status(port, b"NONSENSE\r\n\r\n")
    assert status is not None and status >= 400, "a garbled request line: %r" % status

    # Still serving: the page, and a live picture that goes on changing.
    assert status_of(port, "GET", "/") == 200
    cycle = driver.execute_script("return document.getElementById('clock').textContent;")
    wait_for(driver, "the cycles to go on",
             lambda d: d.execute_script("return document.getElementById('clock').textContent;") != cycle)
    click_area(driver, "commut_batt_tz", 2)
    wait_for(driver, "a click after the bad requests", lambda d: lamps_lit(d) == [])


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    sim, chromium, chromedriver = sys.argv[1:]
    profile = tempfile.mkdtemp(prefix="zentavio-browser-")
    output = tempfile.TemporaryFile()
    server = driver = None
    try:
        server, port = start_server(sim, output)
        driver = browser(chromium, chromedriver, profile)
        check_live_view(driver, port)
        check_malformed_requests(driver, port)
        status = stop_server(server)
        assert status == 0, "the server ended with status %d" % status
        print("live view: ok")
    except BaseException:
        if output is not None:
            output.seek(0)
            tail = output.read().decode(errors="replace").splitlines()[-30:]
            print("server output (last lines):\n" + "\n".join(tail), file=sys.stderr)
        raise
    finally:
        if driver is not None:
            driver.quit()
        if server is not None and server.poll() is None:
            server.kill()
            server.wait()
        output.close()
        shutil.rmtree(profile, ignore_errors=True)


if __name__ == "__main__":
    main()
