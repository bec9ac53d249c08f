// The main window's long run beside the command line's: the heavy case over 48 hours at
// 0.0001 hour (480,001 rows) run from the window's Run menu, its report shown on the Output page,
// and the same project run by brenvale-cli with its report to /dev/null. Each runs in a process
// of its own; the figures are the run's time and the process's peak resident memory. Then the
// Output page alone filled with the 480,001 lines of that report.
//
//   window_run            prints the figures; exit 1 when the window takes more than 1.3 times
//                         the command line's time or more than 150 MB
//   window_run --rows N   the same for about N rows
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QStatusBar>
#include <QUrl>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/tidal_stepper.h"
#include "heavy_case.h"
#include "printing/qt/printer_access.h"
#include "project/collect_inputs.h"
#include "project/project_file.h"
#include "ui/brenvale_main.h"
#include "ui/dialogs.h"
#include "ui/help.h"
#include "ui/output_page.h"
#include "ui/program_place.h"
#include "ui/run_controller.h"

namespace {

using Clock = std::chrono::steady_clock;

// Dialogs that answer yes and cancel every choice: nothing here asks for them but the
// disclaimer of a first start.
class TYesDialogs : public brenvale::TDialogs {
  public:
    void ShowMessage(QWidget*, MessageKind, const QString&, const QString& text) override {
        std::fprintf(stderr, "message: %s\n", text.toStdString().c_str());
    }
    bool AskYesNo(QWidget*, QuestionKind, const QString&, const QString&) override { return true; }
    SaveChoice AskSaveChanges(QWidget*, const QString&, const QString&) override {
        return SaveChoice::Discard;
    }
    QString OpenFileName(QWidget*, const QString&, const QString&, const QString&) override {
        return {};
    }
    bool InputQuery(QWidget*, const QString&, const QString&, QString&) override { return false; }
    int RunModal(QDialog&) override { return QDialog::Rejected; }
    bool PrintDialog(QWidget*, QPrinter&, brenvale::TPrintRange&) override { return false; }
    bool PrinterSetupDialog(QWidget*, QPrinter&) override { return false; }
    QString SaveFileName(QWidget*, const QString&, const QString&, const QString&) override {
        return {};
    }
};

class TNoHelp : public brenvale::THelpOpener {
  public:
    bool OpenUrl(const QUrl&) override { return true; }
};

// In the child: the window opens the project and runs it; the run's seconds on standard output.
int RunInWindow(int argc, char** argv, const std::string& project, const std::string& folder) {
    QApplication app(argc, argv);
    TYesDialogs dialogs;
    TNoHelp help;
    brenvale::TSystemPrinters printers;
    brenvale::TProgramPlace place = brenvale::ThisProgramPlace();
    place.SettingsFile = QString::fromStdString(folder + "/window_run.INI");
    brenvale::TBrenvaleMain window(dialogs, help, place, printers);
    if (!window.FormCreate()) {
        return 1;
    }
    window.resize(1200, 800);
    window.show();
    window.OpenProjectCommand(QString::fromStdString(project));
    QApplication::processEvents();
    const Clock::time_point start = Clock::now();
    QEventLoop loop;
    QObject::connect(&window.Jobs(), &brenvale::TRunController::Ended, &loop, &QEventLoop::quit);
    window.findChild<QAction*>("Run1Click")->trigger();
    loop.exec();
    QApplication::processEvents();  // the page painted with the report's start
    std::printf("%.3f\n", std::chrono::duration<double>(Clock::now() - start).count());
    return 0;
}

// In the child: the Output page alone takes the report's lines in batches of 5,000, as a run
// hands them over.
int FillPage(int argc, char** argv, const std::string& reportFile) {
    std::vector<std::string> lines;
    {
        std::ifstream in(reportFile);
        for (std::string line; std::getline(in, line);) {
            lines.push_back(line);
        }
    }
    QApplication app(argc, argv);
    QWidget window;
    auto* bar = new QStatusBar(&window);
    auto* page = new brenvale::TOutputPage(bar);
    page->setParent(&window);
    window.resize(1200, 800);
    page->resize(1200, 760);
    window.show();
    QApplication::processEvents();
    const Clock::time_point start = Clock::now();
    page->ClearReport();
    constexpr size_t Batch = 5000;
    for (size_t i = 0; i < lines.size(); i += Batch) {
        const auto end =
            lines.begin() + static_cast<std::ptrdiff_t>(std::min(lines.size(), i + Batch));
        page->AppendLines(
            std::vector<std::string>(lines.begin() + static_cast<std::ptrdiff_t>(i), end));
        QApplication::processEvents();
    }
    page->ShowReportStart();
    QApplication::processEvents();
    std::printf("%.3f\n", std::chrono::duration<double>(Clock::now() - start).count());
    return 0;
}

struct Figures {
    double Seconds = -1;  // what the child printed, else the process's wall time
    double Megabytes = -1;
};

// Runs the program with the arguments, standard output to a file (or /dev/null); its peak
// resident memory and the seconds it printed.
Figures RunChild(const std::vector<std::string>& args, const std::string& out) {
    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        const int file = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(file, STDOUT_FILENO);
        std::vector<char*> argv;
        for (const std::string& arg : args) {
            argv.push_back(const_cast<char*>(arg.c_str()));
        }
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    Figures figures;
    if (child < 0 || wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0) {
        return figures;
    }
    figures.Seconds = std::chrono::duration<double>(Clock::now() - start).count();
    figures.Megabytes = usage.ru_maxrss / 1024.0;
    if (out != "/dev/null") {
        std::ifstream in(out);
        double printed = 0;
        if (in >> printed) {
            figures.Seconds = printed;
        }
    }
    return figures;
}

}  // namespace

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    if (argc == 4 && std::string(argv[1]) == "--window") {
        return RunInWindow(1, argv, argv[2], argv[3]);
    }
    if (argc == 3 && std::string(argv[1]) == "--fill") {
        return FillPage(1, argv, argv[2]);
    }
    long long rows = 480000;
    if (argc == 3 && std::string(argv[1]) == "--rows") {
        rows = std::atoll(argv[2]);
    }
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const fs::path folder =
        fs::temp_directory_path() / ("brenvale-window-run-" + std::to_string(getpid()));
    fs::create_directories(folder);

    brenvale::Project project = brenvale::bench::HeavyCase();
    project.Inputs.TimeStep = std::to_string(48.0 / static_cast<double>(rows));
    brenvale::CollectInputs(project.Inputs, project.Data);
    const std::string file = (folder / "heavy.brv").string();
    brenvale::WriteProjectFile(file, project);
    const long long steps = brenvale::RoutingStepCount(project.Data) + 1;

    const std::string self = fs::canonical("/proc/self/exe").string();
    const std::string report = (folder / "report.txt").string();
    const Figures cli = RunChild({BRENVALE_CLI, "run", file}, report);
    const Figures window =
        RunChild({self, "--window", file, folder.string()}, (folder / "window.txt").string());
    const Figures fill = RunChild({self, "--fill", report}, (folder / "fill.txt").string());
    fs::remove_all(folder);

    std::printf("%lld rows\n", steps);
    std::printf("command line: %6.2f s, peak resident memory %6.1f MB\n", cli.Seconds,
                cli.Megabytes);
    std::printf(
        "window run:   %6.2f s, peak resident memory %6.1f MB (%.2f times the command line)\n",
        window.Seconds, window.Megabytes, window.Seconds / cli.Seconds);
    std::printf("page filled:  %6.2f s, peak resident memory %6.1f MB\n", fill.Seconds,
                fill.Megabytes);
    if (cli.Seconds < 0 || window.Seconds < 0 || fill.Seconds < 0) {
        std::printf("a run failed\n");
        return 1;
    }
    if (window.Seconds > 1.3 * cli.Seconds || window.Megabytes > 150) {
        std::printf("above 1.3 times the command line's time or 150 MB\n");
        return 1;
    }
    return 0;
}
