// window_start_timer: how long programs take from their start until their
// window is on the screen, and how much memory they then hold. Used by
// scripts/compare-peers.sh to set the dictionary window beside an empty
// Qt window started the same way.
//
//   window_start_timer [--runs N] [--warmup N] [--settle MS] COMMAND...
//
// Each COMMAND is one argument, a program and its arguments separated by
// spaces. The commands run in turn (A B A B ...), after --warmup unmeasured
// starts of each, so that the file cache is warm for all and a drift of the
// machine's load falls on all alike. For each start it notes, from just
// before fork():
//   map    the window was mapped (the server's MapNotify),
//   paint  the first drawing into a mapped window (a DamageNotify),
// then waits --settle milliseconds, so that work put off until after the
// first paint is counted too, reads the process's VmRSS and ends it with
// SIGTERM. It prints each command's medians and their ratios to the first
// command's.
//
// Runs on the display of $DISPLAY with no window manager (the server then
// maps a window as soon as its program asks). Every window created there is
// taken for the started program's: run nothing else on that display.

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kTimeoutMs = 20000;

struct Sample {
  double map_ms = 0;
  double paint_ms = 0;
  long rss_kib = 0;
};

double NowMs() {
  timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

std::vector<std::string> SplitWords(const std::string& command) {
  std::istringstream in(command);
  std::vector<std::string> words;
  std::string word;
  while (in >> word) words.push_back(word);
  return words;
}

long ResidentKib(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  }
  return -1;
}

pid_t Launch(const std::vector<std::string>& words) {
  const pid_t pid = fork();
  if (pid == 0) {
    std::vector<char*> argv;
    for (const std::string& w : words) argv.push_back(const_cast<char*>(w.c_str()));
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    std::perror(argv[0]);
    _exit(127);
  }
  return pid;
}

// Waits until the X connection has an event or timeout_ms passed.
bool WaitForEvent(Display* display, double deadline_ms) {
  if (XPending(display) > 0) return true;
  const double left = deadline_ms - NowMs();
  if (left <= 0) return false;
  pollfd fd = {ConnectionNumber(display), POLLIN, 0};
  poll(&fd, 1, static_cast<int>(left) + 1);
  return XPending(display) > 0;
}

// One start of command; returns false when its window never showed.
bool Measure(Display* display, int damage_event, const std::vector<std::string>& words, int settle_ms,
             Sample* sample) {
  const Window root = DefaultRootWindow(display);
  XSync(display, True);  // forget what earlier runs left
  const double start = NowMs();
  const pid_t pid = Launch(words);
  const double deadline = start + kTimeoutMs;
  std::set<Window> mapped;
  std::vector<Damage> damages;
  bool ok = false;
  sample->map_ms = 0;
  while (!ok && WaitForEvent(display, deadline)) {
    XEvent event;
    XNextEvent(display, &event);
    const double now = NowMs();
    if (event.type == CreateNotify && event.xcreatewindow.parent == root) {
      damages.push_back(XDamageCreate(display, event.xcreatewindow.window, XDamageReportNonEmpty));
    } else if (event.type == MapNotify && event.xmap.event == root) {
      if (mapped.empty()) sample->map_ms = now - start;
      mapped.insert(event.xmap.window);
    } else if (event.type == damage_event) {
      const auto* damage = reinterpret_cast<const XDamageNotifyEvent*>(&event);
      XDamageSubtract(display, damage->damage, None, None);
      if (mapped.count(damage->drawable) != 0) {
        sample->paint_ms = now - start;
        ok = true;
      }
    }
  }
  if (ok) {
    usleep(static_cast<useconds_t>(settle_ms) * 1000);
    sample->rss_kib = ResidentKib(pid);
  }
  kill(pid, SIGTERM);
  int status = 0;
  waitpid(pid, &status, 0);
  for (Damage d : damages) XDamageDestroy(display, d);
  XSync(display, True);
  return ok;
}

// A started program's windows come and go on their own: a damage object
// or window that has gone is no fault of ours.
int IgnoreErrors(Display*, XErrorEvent*) { return 0; }

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

int Usage() {
  std::fprintf(stderr, "usage: window_start_timer [--runs N] [--warmup N] [--settle MS] COMMAND...\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  int runs = 15, warmup = 2, settle_ms = 500;
  std::vector<std::string> commands;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if ((arg == "--runs" || arg == "--warmup" || arg == "--settle") && i + 1 < argc) {
      const int value = std::atoi(argv[++i]);
      (arg == "--runs" ? runs : arg == "--warmup" ? warmup : settle_ms) = value;
    } else if (arg.rfind("--", 0) == 0) {
      return Usage();
    } else {
      commands.push_back(arg);
    }
  }
  if (commands.empty() || runs < 1) return Usage();

  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "window_start_timer: cannot open the display \"%s\"\n", XDisplayName(nullptr));
    return 1;
  }
  int damage_event = 0, damage_error = 0;
  if (!XDamageQueryExtension(display, &damage_event, &damage_error)) {
    std::fprintf(stderr, "window_start_timer: the display has no DAMAGE extension\n");
    return 1;
  }
  damage_event += XDamageNotify;
  XSetErrorHandler(IgnoreErrors);
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);

  std::vector<std::vector<Sample>> samples(commands.size());
  for (int run = -warmup; run < runs; ++run) {
    for (size_t c = 0; c < commands.size(); ++c) {
      Sample sample;
      if (!Measure(display, damage_event, SplitWords(commands[c]), settle_ms, &sample)) {
        std::fprintf(stderr, "window_start_timer: no window from \"%s\"\n", commands[c].c_str());
        return 1;
      }
      if (run >= 0) samples[c].push_back(sample);
    }
  }

  std::vector<double> map(commands.size()), paint(commands.size()), rss(commands.size());
  for (size_t c = 0; c < commands.size(); ++c) {
    std::vector<double> m, p, r;
    for (const Sample& s : samples[c]) {
      m.push_back(s.map_ms);
      p.push_back(s.paint_ms);
      r.push_back(static_cast<double>(s.rss_kib));
    }
    map[c] = Median(m);
    paint[c] = Median(p);
    rss[c] = Median(r);
  }
  std::printf("medians of %d interleaved starts (after %d warm-up starts each):\n", runs, warmup);
  for (size_t c = 0; c < commands.size(); ++c) {
    std::printf("  %-60s map %6.1f ms  first paint %6.1f ms  RSS %6.1f MiB", commands[c].c_str(), map[c], paint[c],
                rss[c] / 1024);
    if (c > 0) {
      std::printf("  (%.2fx, %.2fx, %.2fx)", map[c] / map[0], paint[c] / paint[0], rss[c] / rss[0]);
    }
    std::printf("\n");
  }
  XCloseDisplay(display);
  return 0;
}
