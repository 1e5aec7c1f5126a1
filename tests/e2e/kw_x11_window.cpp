// Test helper for the whole-program runs under Xvfb: finds a mapped top-level window by
// its title, asks it to close as a window manager would (WM_DELETE_WINDOW), or saves a
// picture of the screen.
//   kw_x11_window wait  TITLE TIMEOUT_MS   exit 0 once a mapped window has the title and
//                                          lists WM_DELETE_WINDOW in its WM_PROTOCOLS
//   kw_x11_window close TITLE              exit 0 when the server took the request
//   kw_x11_window gone  TITLE TIMEOUT_MS   exit 0 once no mapped window has the title
//   kw_x11_window grab  FILE.png
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

xcb_atom_t Atom(xcb_connection_t* c, const char* name)
{
    xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::strlen(name), name), nullptr);
    xcb_atom_t atom = r ? r->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
    std::free(r);
    return atom;
}

std::string TextProperty(xcb_connection_t* c, xcb_window_t w, xcb_atom_t property)
{
    xcb_get_property_reply_t* r =
        xcb_get_property_reply(c, xcb_get_property(c, 0, w, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 4096), nullptr);
    std::string text;
    if (r && xcb_get_property_value_length(r) > 0)
        text.assign(static_cast<const char*>(xcb_get_property_value(r)), xcb_get_property_value_length(r));
    std::free(r);
    return text;
}

// The window's WM_PROTOCOLS holds WM_DELETE_WINDOW: the toolkit listens for the request.
bool TakesDeleteRequest(xcb_connection_t* c, xcb_window_t w)
{
    const xcb_atom_t protocols = Atom(c, "WM_PROTOCOLS");
    const xcb_atom_t deleteWindow = Atom(c, "WM_DELETE_WINDOW");
    xcb_get_property_reply_t* r =
        xcb_get_property_reply(c, xcb_get_property(c, 0, w, protocols, XCB_ATOM_ATOM, 0, 64), nullptr);
    bool found = false;
    if (r && r->format == 32) {
        const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(r));
        const int n = xcb_get_property_value_length(r) / 4;
        for (int i = 0; i < n && !found; ++i)
            found = atoms[i] == deleteWindow;
    }
    std::free(r);
    return found;
}

bool IsMapped(xcb_connection_t* c, xcb_window_t w)
{
    xcb_get_window_attributes_reply_t* r = xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, w), nullptr);
    const bool mapped = r && r->map_state == XCB_MAP_STATE_VIEWABLE;
    std::free(r);
    return mapped;
}

// Mapped children of the root whose _NET_WM_NAME or WM_NAME equals title.
std::vector<xcb_window_t> FindWindows(xcb_connection_t* c, const std::string& title)
{
    std::vector<xcb_window_t> found;
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, screen->root), nullptr);
    if (!tree)
        return found;
    const xcb_atom_t netName = Atom(c, "_NET_WM_NAME");
    xcb_window_t* children = xcb_query_tree_children(tree);
    for (int i = 0; i < xcb_query_tree_children_length(tree); ++i) {
        const xcb_window_t w = children[i];
        if (!IsMapped(c, w))
            continue;
        if (TextProperty(c, w, netName) == title || TextProperty(c, w, XCB_ATOM_WM_NAME) == title)
            found.push_back(w);
    }
    std::free(tree);
    return found;
}

bool ReadyForClose(xcb_connection_t* c, const std::string& title)
{
    for (xcb_window_t w : FindWindows(c, title))
        if (TakesDeleteRequest(c, w))
            return true;
    return false;
}

// present: a mapped window with the title that takes WM_DELETE_WINDOW; else no mapped one.
bool WaitFor(xcb_connection_t* c, const std::string& title, int timeoutMs, bool present)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    do {
        if (present ? ReadyForClose(c, title) : FindWindows(c, title).empty())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    } while (std::chrono::steady_clock::now() < end);
    return false;
}

int Close(xcb_connection_t* c, const std::string& title)
{
    const std::vector<xcb_window_t> windows = FindWindows(c, title);
    if (windows.empty())
        return 1;
    xcb_client_message_event_t ev;
    std::memset(&ev, 0, sizeof ev);
    ev.response_type = XCB_CLIENT_MESSAGE;
    ev.format = 32;
    ev.window = windows.front();
    ev.type = Atom(c, "WM_PROTOCOLS");
    ev.data.data32[0] = Atom(c, "WM_DELETE_WINDOW");
    ev.data.data32[1] = XCB_CURRENT_TIME;
    // A round trip: the server has read and delivered the request before we hang up, and an
    // X error (a window that went away) fails the test instead of passing unnoticed.
    const xcb_void_cookie_t cookie = xcb_send_event_checked(c, 0, windows.front(), XCB_EVENT_MASK_NO_EVENT,
                                                            reinterpret_cast<const char*>(&ev));
    if (xcb_generic_error_t* error = xcb_request_check(c, cookie)) {
        std::fprintf(stderr, "the X server refused the close request: error %d\n", error->error_code);
        std::free(error);
        return 1;
    }
    return 0;
}

int Grab(int argc, char** argv, const char* file)
{
    qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication app(argc, argv);
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen && screen->grabWindow(0).save(QString::fromLocal8Bit(file)) ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s wait|close|gone|grab ARG [TIMEOUT_MS]\n", argv[0]);
        return 2;
    }
    const std::string command = argv[1];
    if (command == "grab")
        return Grab(argc, argv, argv[2]);

    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "cannot connect to the X display\n");
        return 2;
    }
    const int timeoutMs = argc > 3 ? std::atoi(argv[3]) : 0;
    int result = 2;
    if (command == "wait")
        result = WaitFor(c, argv[2], timeoutMs, true) ? 0 : 1;
    else if (command == "gone")
        result = WaitFor(c, argv[2], timeoutMs, false) ? 0 : 1;
    else if (command == "close")
        result = Close(c, argv[2]);
    xcb_disconnect(c);
    return result;
}
