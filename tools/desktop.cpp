/*
 * Runs programs as child processes on an X server of their own, sends them keys and watches what
 * they draw. The Desktop constructor starts Xvfb, learns its display number through a pipe,
 * connects, then loads the French layout. Variables passes that display name on to other children.
 * The methods that strike keys, read titles and look at pixels share the one connection.
 * Eventually is the polling loop behind the timed waits, the end of a Process included.
 */
#include "tools/desktop.h"

#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <filesystem>
#include <ranges>
#include <stdexcept>
#include <thread>

#include "toolkit/platform/folder.h"

// Last: their macros take common names.
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>

namespace preau {
namespace {

constexpr int kScreenWidth = 1024;
constexpr int kScreenHeight = 768;

Seconds Now() { return std::chrono::steady_clock::now().time_since_epoch(); }

}  // namespace

// The fork comes in the initialiser, so both processes run this body: the parent returns at once,
// and the child goes on to execvp or _exit.
Process::Process(std::vector<std::string> command, const std::string& folder, std::vector<std::string> variables)
    : id_(fork()) {
  if (id_ < 0) throw std::runtime_error("cannot start " + command.front());
  if (id_ > 0) return;
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  // putenv keeps the pointer, not a copy. The strings live in this frame, which the child does not
  // leave before execvp.
  for (std::string& variable : variables) putenv(variable.data());
  std::vector<char*> arguments;
  arguments.reserve(command.size() + 1);
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);
  if (chdir(folder.c_str()) == 0) execvp(arguments.front(), arguments.data());
  // Reached when the folder cannot be entered or the program cannot be run. _exit skips the exit
  // handlers and stream buffers inherited from the parent.
  _exit(127);
}

// Asks with SIGTERM, waits up to ten seconds, then kills. The last waitpid blocks, so that no
// zombie stays behind.
Process::~Process() {
  if (ExitStatus()) return;
  kill(id_, SIGTERM);
  if (Eventually([&] { return ExitStatus().has_value(); }, 2ms, 10s)) return;
  kill(id_, SIGKILL);
  waitpid(id_, nullptr, 0);
}

// A child can be reaped once, so its status is kept for later calls. Death by signal 9 reads as
// 128 + 9 = 137.
std::optional<int> Process::ExitStatus() {
  if (int status = 0; !status_ && waitpid(id_, &status, WNOHANG) == id_) {
    status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  return status_;
}

struct Desktop::Connection {
  // Desktop declares x_ after server_, so the connection is closed before the server is ended.
  std::unique_ptr<::Display, decltype(&XCloseDisplay)> display;

  [[nodiscard]] Window Root() const { return DefaultRootWindow(display.get()); }
};

Desktop::Desktop() {
  std::array<int, 2> ends{};
  if (pipe(ends.data()) != 0) throw std::runtime_error("no pipe");
  const Descriptor from_server(ends[0]);
  {
    // The write end must not outlive this block: with a copy open here, the read below would wait
    // forever on a server that died early.
    const Descriptor to_us(ends[1]);
    const std::string size = std::to_string(kScreenWidth) + "x" + std::to_string(kScreenHeight) + "x24";
    server_.emplace(std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(to_us.Get()), "-noreset", "-br",
                                             "-nocursor", "-nolisten", "tcp", "-screen", "0", size});
  }
  name_ = ":";
  for (char digit = 0; read(from_server.Get(), &digit, 1) == 1 && digit != '\n';) name_ += digit;
  x_ = std::make_unique<Connection>(Connection{{XOpenDisplay(name_.c_str()), XCloseDisplay}});
  if (!x_->display) throw std::runtime_error("cannot start Xvfb");
  // A window may close between two requests about it.
  XSetErrorHandler([](::Display*, XErrorEvent*) { return 0; });

  Process layout({"setxkbmap", "-display", name_, "fr"});
  if (!Eventually([&] { return layout.ExitStatus().has_value(); }) || layout.ExitStatus() != 0) {
    throw std::runtime_error("cannot set the French layout");
  }
}

Desktop::~Desktop() = default;

std::vector<std::string> Desktop::Variables() const {
  return {"DISPLAY=" + name_, "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy", "XMODIFIERS=@im=none"};
}

void Desktop::Strike(const std::vector<KeyPlace>& together) {
  ::Display* const display = x_->display.get();
  for (const auto key : together) XTestFakeKeyEvent(display, static_cast<unsigned>(key), True, 0);
  // Released in reverse, so with {Shift, Digit2} Shift is held until after the digit is up.
  for (const auto key : std::views::reverse(together))
    XTestFakeKeyEvent(display, static_cast<unsigned>(key), False, 0);
  XFlush(display);
}

std::string Desktop::FocusedTitle() {
  ::Display* const display = x_->display.get();
  Window focus = None;
  int revert = 0;
  XGetInputFocus(display, &focus, &revert);
  XTextProperty property{};
  if (XGetTextProperty(display, focus, &property, XInternAtom(display, "_NET_WM_NAME", False)) == 0) return "";
  std::string title(property.value, property.value + property.nitems);
  XFree(property.value);
  return title;
}

bool Desktop::ShowsSomething() {
  XImage* const image =
      XGetImage(x_->display.get(), x_->Root(), 0, 0, kScreenWidth, kScreenHeight, 0xFFFFFF, ZPixmap);
  const std::string_view bytes(image->data, std::size_t{kScreenHeight} * image->bytes_per_line);
  // All black is a zero, then every byte like the one before: the quickest way to ask.
  const bool lit = bytes.front() != 0 || bytes.substr(1) != bytes.substr(0, bytes.size() - 1);
  XDestroyImage(image);
  return lit;
}

std::optional<Seconds> Desktop::TimeToPixels(const std::function<void()>& action) {
  ::Display* const display = x_->display.get();
  int first_event = 0;
  int first_error = 0;
  XDamageQueryExtension(display, &first_event, &first_error);
  // Raw rectangles report each drawing as it comes, with no need to clear earlier damage. The
  // XSync then throws away events from before the action.
  const Damage damage = XDamageCreate(display, x_->Root(), XDamageReportRawRectangles);
  XSync(display, True);

  const Seconds start = Now();
  action();
  std::optional<Seconds> taken;
  pollfd socket{ConnectionNumber(display), POLLIN, 0};
  // XPending comes first because events already read into Xlib's queue no longer wake poll.
  for (XEvent event; !taken && (XPending(display) > 0 || poll(&socket, 1, 1000) > 0);) {
    XNextEvent(display, &event);
    // Taken before ShowsSomething, whose copy of the whole screen would otherwise count in the
    // result.
    const Seconds elapsed = Now() - start;
    if (event.type == first_event + XDamageNotify && ShowsSomething()) taken = elapsed;
  }
  XDamageDestroy(display, damage);
  return taken;
}

bool Eventually(const std::function<bool()>& condition, Seconds step, Seconds patience) {
  // The condition is tested before the deadline, so it is tried at least once, even with no
  // patience.
  for (const Seconds deadline = Now() + patience; !condition(); std::this_thread::sleep_for(step)) {
    if (Now() > deadline) return false;
  }
  return true;
}

// The name replaces the last part of the running program's path, so both executables must be in
// the same folder.
std::string BuiltExecutable(const std::string& name) {
  return std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
}

}  // namespace preau
