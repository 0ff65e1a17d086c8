// Prints how long the viewer takes from its start to its home page shown,
// beside a plain program of the toolkit alone with the same window
// (foliobox_plain_window) showing the same page from a file, and the ratio of
// the two medians. The programs are started in turn, RUNS times each (9
// unless given), after one start of each that isn't counted, with the one
// that goes first changing from pair to pair. Both are watched from outside,
// on the X server: the time runs from just before the program is started to
// the last drawing into its main window (found by its title, "Foliobox : "
// and the page's TITLE, which both take from the page the same way) before
// the window stays unchanged for a while; the program is then ended, and its
// processor time read. Beside the ratio of the medians comes the median of
// the ratios of the pairs, which a load that changes during the run moves
// less. The splash picture, which stays for three seconds, isn't waited
// for: the main window is drawn beneath it. It needs an X server without a
// window manager:
// tests/with-xvfb.sh build/bench/foliobox_startup_bench [RUNS [FOLDER PAGE]]
// FOLDER holds the viewer's foliobox.bin, PAGE is the plain program's copy
// of its home page; both default to the sample document.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <signal.h>
#include <string>
#include <vector>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/select.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
using Clock = std::chrono::steady_clock;

// How long the main window must stay unchanged for its page to count as
// shown: far longer than the pauses between the drawings of one start, far
// shorter than the splash picture's three seconds, whose closing draws the
// window again.
constexpr auto settled = std::chrono::milliseconds(250);
constexpr auto giveUp = std::chrono::seconds(20);
const std::string titlePrefix = "Foliobox : ";

struct Program
{
    const char* name;
    std::string folder;
    std::vector<std::string> arguments;
};

struct Start
{
    double shownMs = 0;  // to the last drawing before the window settled
    double mappedMs = 0; // to the main window's appearing on the screen
    double cpuMs = 0;    // the processor time the program took, all of it by then
};

double Milliseconds(Clock::duration duration)
{
    return std::chrono::duration<double, std::milli>(duration).count();
}

int IgnoreErrors(Display*, XErrorEvent*)
{
    // Windows that the program destroys (its menus, its splash) take their
    // damage records with them; the late requests about them are harmless.
    return 0;
}

std::string WindowName(Display* display, Window window)
{
    static const Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
    static const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom type = None;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    std::string name;
    if (XGetWindowProperty(display, window, netName, 0, 1024, False, utf8, &type, &format, &items,
                           &after, &data) == Success &&
        data)
    {
        name.assign(reinterpret_cast<char*>(data), items);
        XFree(data);
    }
    return name;
}

pid_t Launch(const Program& program)
{
    const pid_t child = fork();
    if (child == 0)
    {
        const int null = open("/dev/null", O_RDWR);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        if (chdir(program.folder.c_str()) != 0)
            _exit(127);
        std::vector<char*> argv;
        for (const std::string& argument : program.arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    return child;
}

// Starts the program and watches the X server until its main window has
// been drawn and stayed unchanged; false when it never got so far.
bool Measure(Display* display, int damageEvent, const Program& program, Start& start)
{
    const Window root = DefaultRootWindow(display);
    std::vector<Damage> damages;
    Window mainWindow = None;
    Clock::time_point lastDrawn;
    bool drawn = false;

    XSync(display, True);
    const Clock::time_point began = Clock::now();
    const pid_t child = Launch(program);
    bool ok = false;
    for (;;)
    {
        const Clock::time_point now = Clock::now();
        if (drawn && now - lastDrawn >= settled)
        {
            ok = true;
            break;
        }
        if (now - began > giveUp)
            break;
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child)
        {
            std::fprintf(stderr, "%s ended before its page was shown\n", program.name);
            return false;
        }
        if (!XPending(display))
        {
            const auto wait = drawn ? settled - (now - lastDrawn) : std::chrono::milliseconds(50);
            timeval timeout{};
            timeout.tv_usec = static_cast<long>(
                std::chrono::duration_cast<std::chrono::microseconds>(wait).count());
            fd_set readable;
            FD_ZERO(&readable);
            FD_SET(ConnectionNumber(display), &readable);
            select(ConnectionNumber(display) + 1, &readable, nullptr, nullptr, &timeout);
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        const Clock::time_point at = Clock::now();
        if (event.type == CreateNotify && event.xcreatewindow.parent == root)
        {
            // Watched from its creation, so that no drawing is missed.
            damages.push_back(
                XDamageCreate(display, event.xcreatewindow.window, XDamageReportRawRectangles));
        }
        else if (event.type == MapNotify && mainWindow == None &&
                 WindowName(display, event.xmap.window).rfind(titlePrefix, 0) == 0)
        {
            mainWindow = event.xmap.window;
            start.mappedMs = Milliseconds(at - began);
        }
        else if (event.type == damageEvent + XDamageNotify)
        {
            const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
            if (mainWindow != None && damage.drawable == mainWindow)
            {
                lastDrawn = at;
                drawn = true;
            }
        }
    }
    if (ok)
        start.shownMs = Milliseconds(lastDrawn - began);
    else
        std::fprintf(stderr, "%s showed no page within %lld s\n", program.name,
                     static_cast<long long>(giveUp.count()));
    kill(child, SIGKILL);
    rusage usage{};
    wait4(child, nullptr, 0, &usage);
    start.cpuMs = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
                  (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
    for (Damage damage : damages)
        XDamageDestroy(display, damage);
    XSync(display, True);
    return ok;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double MedianOf(const std::vector<Start>& starts, double Start::*figure)
{
    std::vector<double> values;
    for (const Start& start : starts)
        values.push_back(start.*figure);
    return Median(values);
}

void PrintFigures(const char* name, const std::vector<Start>& starts)
{
    std::vector<double> shown;
    for (const Start& start : starts)
        shown.push_back(start.shownMs);
    const auto [least, most] = std::minmax_element(shown.begin(), shown.end());
    std::printf("%-24s %8.1f %8.1f %8.1f %8.1f %8.1f\n", name, Median(shown), *least, *most,
                MedianOf(starts, &Start::mappedMs), MedianOf(starts, &Start::cpuMs));
}

std::string LoadAverage()
{
    std::ifstream in("/proc/loadavg");
    std::string one, five, fifteen;
    in >> one >> five >> fifteen;
    return one + " " + five + " " + fifteen;
}
}

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::atoi(argv[1]) : 9;
    if (runs < 1 || (argc != 1 && argc != 2 && argc != 4))
    {
        std::fprintf(stderr, "usage: foliobox_startup_bench [RUNS [FOLDER PAGE]]\n");
        return 2;
    }
    const std::string folder = argc == 4 ? argv[2] : FOLIOBOX_SAMPLE_FOLDER;
    const std::string page = argc == 4 ? argv[3] : FOLIOBOX_SAMPLE_PAGE;

    Display* display = XOpenDisplay(nullptr);
    if (!display)
    {
        std::fprintf(stderr, "no X server: run it under tests/with-xvfb.sh\n");
        return 1;
    }
    int damageEvent = 0, damageError = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError))
    {
        std::fprintf(stderr, "the X server has no DAMAGE extension\n");
        return 1;
    }
    XSetErrorHandler(IgnoreErrors);
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);

    const Program viewer{"foliobox", folder, {FOLIOBOX_VIEWER}};
    const Program plain{
        "foliobox_plain_window", folder, {FOLIOBOX_PLAIN_WINDOW, FOLIOBOX_ART, page}};
    std::vector<Start> viewerStarts, plainStarts;
    const std::string loadBefore = LoadAverage();
    for (int pair = -1; pair < runs; ++pair)
    {
        Start first, second;
        const bool viewerFirst = pair % 2 == 0;
        const Program& a = viewerFirst ? viewer : plain;
        const Program& b = viewerFirst ? plain : viewer;
        if (!Measure(display, damageEvent, a, first) || !Measure(display, damageEvent, b, second))
            return 1;
        if (pair < 0)
            continue;
        (viewerFirst ? viewerStarts : plainStarts).push_back(first);
        (viewerFirst ? plainStarts : viewerStarts).push_back(second);
    }

    std::printf("From start to the home page shown, %d starts each, in turn (ms):\n", runs);
    std::printf("%-24s %8s %8s %8s %8s %8s\n", "", "median", "least", "most", "mapped", "cpu");
    PrintFigures("viewer", viewerStarts);
    PrintFigures("plain toolkit window", plainStarts);
    std::printf("ratio of the medians: %.3f (of their processor times: %.3f)\n",
                MedianOf(viewerStarts, &Start::shownMs) / MedianOf(plainStarts, &Start::shownMs),
                MedianOf(viewerStarts, &Start::cpuMs) / MedianOf(plainStarts, &Start::cpuMs));
    // Each pair ran back to back, under much the same load: the median of
    // their ratios follows a load that changes over the run less than the
    // ratio of the medians does.
    std::vector<double> pairRatios, pairCpuRatios;
    for (std::size_t i = 0; i < viewerStarts.size(); ++i)
    {
        pairRatios.push_back(viewerStarts[i].shownMs / plainStarts[i].shownMs);
        pairCpuRatios.push_back(viewerStarts[i].cpuMs / plainStarts[i].cpuMs);
    }
    const auto [leastRatio, mostRatio] = std::minmax_element(pairRatios.begin(), pairRatios.end());
    std::printf(
        "median of the pairs' ratios: %.3f (%.3f to %.3f; of their processor times: %.3f)\n",
        Median(pairRatios), *leastRatio, *mostRatio, Median(pairCpuRatios));
    std::printf("load average before: %s, after: %s\n", loadBefore.c_str(), LoadAverage().c_str());
    XCloseDisplay(display);
    return 0;
}
