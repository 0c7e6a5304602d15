#pragma once
// Helpers of the end-to-end tests: run the built executable without a shell,
// with extra environment variables, collecting its output; read the PNG it
// writes.
#include <fcntl.h>
#include <png.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace zan::testing::app {

struct RunResult {
    int exitCode = -1;
    std::string output;  // standard output and error
};

// From the intro screen through a summon of the default monster "AF" into
// the fight, until its attack button is ready.
inline constexpr const char* kIntroToFight =
    "wait-for PlayButton 10\n"
    "wait 0.8\n"
    "tap PlayButton\n"
    "wait-for SignA 5\n"
    "wait 0.5\n"
    "tap SignA\n"
    "wait 0.3\n"
    "tap SignF\n"
    "wait-for AttackButton 8\n";

// A new player's first fight: the tutorial's summon, attack, block and
// special, to the win screen and back to the intro.
inline constexpr const char* kTutorialFight =
    "wait-for PlayButton 10\n"
    "wait 0.8\n"
    "tap PlayButton\n"
    "wait-for SignA 5\n"
    "wait 0.8\n"
    "tap SignA\n"
    "wait 0.5\n"
    "tap SignF\n"
    "wait-for AttackButton 8\n"
    "wait 1\n"
    "tap AttackButton\n"
    "wait-for DefendButton 10\n"
    "wait 1\n"
    "press DefendButton\n"
    "wait 1.5\n"
    "release DefendButton\n"
    "wait-for SpecialButton 12\n"
    "wait 0.5\n"
    "tap SpecialButton\n"
    "wait-for NextButton 15\n"
    "wait 2.5\n"
    "tap NextButton\n"
    "wait-for ShopButton 2\n"
    "wait 0.5\n";

// `lines` written `times` times over: a script's repeated taps.
inline std::string Repeat(const std::string& lines, int times) {
    std::string s;
    for (int i = 0; i < times; ++i) s += lines;
    return s;
}

// The game picks its language from the locale (LANG, then LANGUAGE): runs
// are in English unless `env` names a locale, whatever the machine's is.
inline RunResult RunProgram(const std::vector<std::string>& args, const std::string& outputPath,
                            const std::map<std::string, std::string>& extraEnv = {}) {
    std::map<std::string, std::string> env = extraEnv;
    if (!env.count("LANG") && !env.count("LANGUAGE")) env["LANG"] = "en_US.UTF-8";
    std::vector<std::string> envStrings;
    for (char** e = environ; *e; ++e) {
        std::string kv = *e;
        const std::string name = kv.substr(0, kv.find('='));
        if (env.count(name) || (name == "LANGUAGE" && !extraEnv.count("LANGUAGE"))) continue;
        envStrings.push_back(kv);
    }
    for (auto& [k, v] : env) envStrings.push_back(k + "=" + v);
    std::vector<char*> argv, envp;
    for (auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    for (auto& e : envStrings) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t pid = 0;
    RunResult r;
    int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        r.output = std::string("cannot start ") + args[0] + ": " + std::strerror(rc);
        return r;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    std::ifstream in(outputPath);
    std::stringstream ss;
    ss << in.rdbuf();
    r.output = ss.str();
    return r;
}

inline std::string WriteFile(const std::string& dir, const std::string& name, const std::string& text) {
    std::string path = dir + "/" + name;
    std::ofstream(path) << text;
    return path;
}

// Marks the first-run tutorial as played in a data folder, for runs that
// test the game after it (the tutorial's own runs start without this).
inline void MarkTutorialPlayed(const std::string& dataDir) {
    std::filesystem::create_directories(dataDir + "/save3");
    std::ofstream(dataDir + "/save3/ftue") << "false";
}

inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

inline bool HasProgram(const std::string& name) {
    for (const char* dir : {"/usr/bin", "/usr/local/bin", "/bin"})
        if (access((std::string(dir) + "/" + name).c_str(), X_OK) == 0) return true;
    return false;
}

inline int Count(const std::string& text, const std::string& fragment) {
    int n = 0;
    for (std::size_t at = text.find(fragment); at != std::string::npos; at = text.find(fragment, at + 1)) ++n;
    return n;
}

struct Rgba {
    int width = 0, height = 0;
    std::vector<unsigned char> px;
    const unsigned char* At(int x, int y) const { return &px[(static_cast<std::size_t>(y) * width + x) * 4]; }
};

inline bool ReadPng(const std::string& path, Rgba& out) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
    image.format = PNG_FORMAT_RGBA;
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    out.px.resize(PNG_IMAGE_SIZE(image));
    return png_image_finish_read(&image, nullptr, out.px.data(), 0, nullptr) != 0;
}

// Pixels of `img` inside [x0, x1) x [y0, y1) within `tol` of a colour.
inline long CountNear(const Rgba& img, int x0, int y0, int x1, int y1, int r, int g, int b, int tol = 10) {
    long n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const unsigned char* p = img.At(x, y);
            if (std::abs(p[0] - r) <= tol && std::abs(p[1] - g) <= tol && std::abs(p[2] - b) <= tol) ++n;
        }
    return n;
}

}  // namespace zan::testing::app
