#pragma once
// Runs the built program as a user would, and what it gave back.
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace tintlace::testing {

struct ProcessResult {
    int exitCode; // -1 when the program did not end normally
    std::string out, err;
};

// The longest a run of the program may take before the test kills it and fails.
inline constexpr int ProgramTimeLimitMs = 60000;

// The executable sits in the build folder, one level above the test programs.
inline std::filesystem::path programPath() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "tintlace";
}

// Runs `program` with `args`, `input` on its standard input, in `workingDir` when given, on Qt's
// offscreen platform and with LANG set to `lang` (the language of the user interface; none
// other of the variables that choose it).
inline ProcessResult runProgram(const std::string& program, const std::vector<std::string>& args,
                                const std::string& input, const std::string& workingDir,
                                const char* lang) {
    QStringList arguments;
    for (const std::string& a : args)
        arguments << QString::fromStdString(a);
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        environment.remove(name);
    environment.insert("LANG", lang);
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    process.setProcessEnvironment(environment);
    if (!workingDir.empty())
        process.setWorkingDirectory(QString::fromStdString(workingDir));
    process.start(QString::fromStdString(program), arguments);
    process.write(input.data(), static_cast<qint64>(input.size()));
    process.closeWriteChannel();
    if (!process.waitForFinished(ProgramTimeLimitMs)) {
        ADD_FAILURE() << program << " ran past " << ProgramTimeLimitMs << " ms and was killed";
        process.kill();
        process.waitForFinished(-1);
    }
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput().toStdString(),
            process.readAllStandardError().toStdString()};
}

// The built program run as runProgram runs it, in Japanese unless told otherwise.
inline ProcessResult runTintlace(const std::vector<std::string>& args,
                                 const std::string& input = "", const std::string& workingDir = "",
                                 const char* lang = "ja_JP.UTF-8") {
    return runProgram(programPath().string(), args, input, workingDir, lang);
}

// How SpawnedTintlace starts the program: what QProcess cannot set up.
struct SpawnSetup {
    std::string standardOutput = "/dev/null"; // a file to write to (truncated), or "" for closed
    std::optional<rlim_t> fileSizeLimit;      // RLIMIT_FSIZE
    std::optional<rlim_t> openFilesLimit;     // RLIMIT_NOFILE, soft and hard
    std::vector<std::string> wrapper;         // a program that runs tintlace, with its arguments
};

// The program started with fork and exec, standard input from /dev/null, standard error kept.
class SpawnedTintlace {
public:
    SpawnedTintlace(const std::vector<std::string>& args, const SpawnSetup& setup = {}) {
        std::vector<std::string> all = setup.wrapper;
        all.push_back(programPath().string());
        all.insert(all.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (std::string& a : all)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        char errPattern[] = "/tmp/tintlace-err-XXXXXX";
        const int err = ::mkstemp(errPattern);
        m_errPath = errPattern;
        // Everything the child needs is made before fork: after it, only system calls.
        const int out = setup.standardOutput.empty()
                            ? -1
                            : ::open(setup.standardOutput.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        const int in = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        m_pid = ::fork();
        if (m_pid == 0) {
            ::dup2(in, 0);
            ::dup2(err, 2);
            if (out >= 0)
                ::dup2(out, 1);
            else
                ::close(1);
            if (setup.fileSizeLimit) {
                const rlimit limit{*setup.fileSizeLimit, *setup.fileSizeLimit};
                ::setrlimit(RLIMIT_FSIZE, &limit);
            }
            if (setup.openFilesLimit) {
                const rlimit limit{*setup.openFilesLimit, *setup.openFilesLimit};
                ::setrlimit(RLIMIT_NOFILE, &limit);
            }
            ::execvp(argv[0], argv.data());
            ::_exit(127);
        }
        for (int fd : {err, out, in})
            if (fd >= 0)
                ::close(fd);
    }
    SpawnedTintlace(const SpawnedTintlace&) = delete;
    SpawnedTintlace& operator=(const SpawnedTintlace&) = delete;
    ~SpawnedTintlace() {
        if (m_status < 0 && m_pid > 0) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
        }
        ::unlink(m_errPath.c_str());
    }

    pid_t pid() const { return m_pid; }
    // Waits for the end; the status as waitpid gives it. A program still running after
    // ProgramTimeLimitMs is killed, and the test fails.
    int wait() {
        for (int waited = 0; m_status < 0; waited += 10) {
            if (::waitpid(m_pid, &m_status, WNOHANG) == m_pid)
                break;
            m_status = -1;
            if (waited >= ProgramTimeLimitMs) {
                ADD_FAILURE() << "the program ran past " << ProgramTimeLimitMs
                              << " ms and was killed";
                ::kill(m_pid, SIGKILL);
                ::waitpid(m_pid, &m_status, 0);
                break;
            }
            ::usleep(10000);
        }
        return m_status;
    }
    // Standard error, once it has ended.
    std::string err() const {
        std::ifstream in(m_errPath, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

private:
    pid_t m_pid = -1;
    int m_status = -1;
    std::string m_errPath;
};

// The whole file, or nothing when it cannot be read.
inline std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void writeBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

} // namespace tintlace::testing
