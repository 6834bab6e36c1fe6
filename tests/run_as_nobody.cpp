#include "run_as_nobody.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "temp_folder.h"

extern char** environ;

void RunAsNobody() {
    const ::testing::TestInfo& test = *::testing::UnitTest::GetInstance()->current_test_info();
    const std::string name = std::string(test.test_suite_name()) + "." + test.name();
    const passwd* nobody = getpwnam("nobody");
    if (nobody == nullptr) {
        GTEST_SKIP() << "run as root, and there is no user \"nobody\" to run it as";
    }
    namespace fs = std::filesystem;
    TempFolder runner;
    const fs::path program = runner.Path() / "progress_tests";
    const fs::path temp = runner.Path() / "tmp";
    fs::copy_file(fs::read_symlink("/proc/self/exe"), program);
    fs::create_directory(temp);
    fs::permissions(runner.Path(), fs::perms(0755));
    fs::permissions(program, fs::perms(0755));
    fs::permissions(temp, fs::perms(01777));

    // Everything the child needs is made before the fork: after it, only exec-safe calls.
    const std::string filter = "--gtest_filter=" + name;
    std::vector<std::string> environment{"TMPDIR=" + temp.string(), "HOME=" + temp.string()};
    for (char** variable = environ; *variable != nullptr; ++variable) {
        const std::string entry = *variable;
        if (entry.rfind("TMPDIR=", 0) != 0 && entry.rfind("HOME=", 0) != 0) {
            environment.push_back(entry);
        }
    }
    std::vector<char*> envp;
    for (std::string& entry : environment) {
        envp.push_back(entry.data());
    }
    envp.push_back(nullptr);
    std::string path = program.string();
    char* argv[] = {path.data(), const_cast<char*>(filter.c_str()), nullptr};
    constexpr int CannotDrop = 77;
    int output[2];
    ASSERT_EQ(pipe(output), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        dup2(output[1], STDOUT_FILENO);
        dup2(output[1], STDERR_FILENO);
        close(output[0]);
        if (setgroups(0, nullptr) != 0 || setgid(nobody->pw_gid) != 0 ||
            setuid(nobody->pw_uid) != 0 || setuid(0) == 0) {
            _exit(CannotDrop);
        }
        execve(argv[0], argv, envp.data());
        _exit(127);
    }
    close(output[1]);
    std::string said;
    char buffer[4096];
    for (ssize_t n; (n = read(output[0], buffer, sizeof buffer)) != 0;) {
        if (n > 0) {
            said.append(buffer, static_cast<size_t>(n));
        } else if (errno != EINTR) {
            break;
        }
    }
    close(output[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == CannotDrop) {
        GTEST_SKIP() << "run as root, and root cannot become \"nobody\" here";
    }
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << said;
    EXPECT_NE(said.find("[       OK ] " + name), std::string::npos) << said;
    EXPECT_EQ(said.find("SKIPPED"), std::string::npos) << said;
}
