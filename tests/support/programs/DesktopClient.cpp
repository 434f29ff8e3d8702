/*
 * Finds a program's window by its title on an X11 desktop, then measures, hides, shows or resizes
 * it, lays coloured panels over or under it, and reads back the pixels on the screen there. Open
 * comes first and gives null without a display. Choose must then succeed before any method that
 * works on the chosen window. The methods share one Connection, and those that change the desktop
 * wait for the server before they return.
 */
#include "support/DesktopClient.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <string>

namespace Fizzgrove {

struct DesktopClient::Connection {
  Display* display = nullptr;
  ::Window root = 0, chosen = 0;

  // The display is null when Open could not connect, and XCloseDisplay must not be given null.
  ~Connection() {
    if (display) XCloseDisplay(display);
  }
};

namespace {

// Among the root's children, which on a desktop without a window manager are the programs' own windows.
::Window FindTopLevel(Display* display, ::Window root, std::string_view title) {
  ::Window parent = 0, unused = 0, *children = nullptr;
  unsigned int count = 0;
  if (XQueryTree(display, root, &unused, &parent, &children, &count) == 0) return 0;
  ::Window found = 0;
  // The children come in stacking order from the bottom up, so of two windows with the same title
  // the lower one is found.
  for (unsigned int place = 0; place < count && !found; ++place) {
    char* name = nullptr;
    // A window without a name makes XFetchName return 0. A name that it does return belongs to the
    // caller and is released with XFree, as is the list of children.
    if (XFetchName(display, children[place], &name) != 0 && name) {
      if (title == name) found = children[place];
      XFree(name);
    }
  }
  if (children) XFree(children);
  return found;
}

}  // namespace

DesktopClient::DesktopClient(std::unique_ptr<Connection> connection) : connection_(std::move(connection)) {}

// Defaulted here, where Connection is a complete type, as the unique_ptr needs to delete it.
DesktopClient::~DesktopClient() = default;

std::unique_ptr<DesktopClient> DesktopClient::Open() {
  auto connection = std::make_unique<Connection>();
  connection->display = XOpenDisplay(nullptr);
  if (!connection->display) return nullptr;
  connection->root = DefaultRootWindow(connection->display);
  return std::unique_ptr<DesktopClient>(new DesktopClient(std::move(connection)));
}

int DesktopClient::ScreenHeight() const {
  return DisplayHeight(connection_->display, DefaultScreen(connection_->display));
}

// A failed search clears the earlier choice too, so after false there is no window to work on.
bool DesktopClient::Choose(std::string_view title) {
  connection_->chosen = FindTopLevel(connection_->display, connection_->root, title);
  return connection_->chosen != 0;
}

DesktopClient::Place DesktopClient::Chosen() const {
  XWindowAttributes attributes{};
  XGetWindowAttributes(connection_->display, connection_->chosen, &attributes);
  int x = 0, y = 0;
  ::Window child = 0;
  // Translates the window's inner corner to the root's coordinates. The x and y among the
  // attributes are relative to the parent and start at the outer edge of the border.
  XTranslateCoordinates(connection_->display, connection_->chosen, connection_->root, 0, 0, &x, &y, &child);
  return {x, y, attributes.width, attributes.height};
}

// The size must not be zero, which X refuses. Override-redirect keeps a window manager from
// placing or framing the panel. The result is the handle that Remove takes.
std::uint64_t DesktopClient::AddPanel(const Place& place, std::uint32_t colour, bool under) {
  Display* display = connection_->display;
  XSetWindowAttributes attributes{};
  attributes.override_redirect = True;
  attributes.background_pixel = colour;
  const ::Window panel =
      XCreateWindow(display, connection_->root, place.x, place.y, static_cast<unsigned int>(place.width),
                    static_cast<unsigned int>(place.height), 0, CopyFromParent, InputOutput, CopyFromParent,
                    CWOverrideRedirect | CWBackPixel, &attributes);
  XMapRaised(display, panel);
  // Restacking against a sibling needs both windows to have the same parent: the panel is made
  // under the root, and Choose looks only among the root's children.
  if (under) {
    XWindowChanges below{};
    below.sibling = connection_->chosen;
    below.stack_mode = Below;
    XConfigureWindow(display, panel, CWSibling | CWStackMode, &below);
  }
  Sync();
  return panel;
}

void DesktopClient::Remove(std::uint64_t panel) {
  XDestroyWindow(connection_->display, static_cast<::Window>(panel));
  Sync();
}

void DesktopClient::Hide() {
  XUnmapWindow(connection_->display, connection_->chosen);
  Sync();
}

// Raises the window as well, so it returns above panels that covered it.
void DesktopClient::Show() {
  XMapRaised(connection_->display, connection_->chosen);
  Sync();
}

void DesktopClient::Resize(int width, int height) {
  XResizeWindow(connection_->display, connection_->chosen, static_cast<unsigned int>(width),
                static_cast<unsigned int>(height));
  Sync();
}

// Xlib buffers requests. XSync sends them and waits until the server has processed them; False
// keeps the queued events.
void DesktopClient::Sync() { XSync(connection_->display, False); }

// Row by row from the top: in a window 100 wide, the pixel at x 3, y 2 has index 203. The window
// must lie wholly on the screen, since X refuses to read past the root's edge.
std::vector<std::uint32_t> DesktopClient::Read() const {
  const Place place = Chosen();
  // From the root, for that is what the screen shows; the window's own pixels are undefined where others cover it.
  XImage* image =
      XGetImage(connection_->display, connection_->root, place.x, place.y, static_cast<unsigned int>(place.width),
                static_cast<unsigned int>(place.height), AllPlanes, ZPixmap);
  std::vector<std::uint32_t> pixels;
  if (!image) return pixels;
  pixels.reserve(static_cast<std::size_t>(place.width) * place.height);
  for (int y = 0; y < place.height; ++y) {
    for (int x = 0; x < place.width; ++x) pixels.push_back(XGetPixel(image, x, y) & 0xffffff);
  }
  XDestroyImage(image);
  return pixels;
}

}  // namespace Fizzgrove
