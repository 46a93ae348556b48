/*
 * Finds a process's window by walking the X window tree from the root and comparing the process id
 * each window carries, then posts the close request to it. The search repeats until the window
 * appears or time runs out, since a program just started may not have made one yet.
 */
#include "WindowCloser.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <thread>

namespace testing_support {
namespace {

bool BelongsTo(Display* display, Window window, pid_t pid) {
  // Asking only for an existing atom gives None when no client has ever used the name, and then no
  // window can carry the property.
  const Atom property = XInternAtom(display, "_NET_WM_PID", True);
  if (property == None) return false;
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long after = 0;
  unsigned char* value = nullptr;
  if (XGetWindowProperty(display, window, property, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after, &value) !=
          Success ||
      value == nullptr) {
    return false;
  }
  // Xlib hands back 32-bit properties as an array of long, even where long has 64 bits, so the
  // value is read as unsigned long and narrowed afterwards.
  const bool same = count == 1 && format == 32 && static_cast<pid_t>(*reinterpret_cast<unsigned long*>(value)) == pid;
  XFree(value);
  return same;
}

// Searches depth first, because a window manager may put a program's window inside a frame of its
// own. Returns 0 when nothing matches; the child list belongs to the caller of XQueryTree and is
// freed after the loop.
Window FindWindowOf(Display* display, Window parent, pid_t pid) {
  if (BelongsTo(display, parent, pid)) return parent;
  Window root = 0;
  Window parentOfParent = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  if (XQueryTree(display, parent, &root, &parentOfParent, &children, &count) == 0) return 0;
  Window found = 0;
  for (unsigned int i = 0; i < count && found == 0; ++i) found = FindWindowOf(display, children[i], pid);
  if (children != nullptr) XFree(children);
  return found;
}

void SendDeleteWindow(Display* display, Window window) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(display, window, False, NoEventMask, &event);
  XFlush(display);
}

}  // namespace

// A true result means the request was sent, not that the program has closed. With a timeout of
// zero the tree is never searched.
bool CloseWindowOf(pid_t pid, std::chrono::milliseconds timeout) {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return false;
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  Window window = 0;
  while (window == 0 && std::chrono::steady_clock::now() < deadline) {
    window = FindWindowOf(display, DefaultRootWindow(display), pid);
    if (window == 0) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  if (window != 0) SendDeleteWindow(display, window);
  XCloseDisplay(display);
  return window != 0;
}

}  // namespace testing_support
