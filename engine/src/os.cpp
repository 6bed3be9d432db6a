/*
 * Connects the engine to services of the system: opening URLs, composing mail and reporting
 * classroom activity. Os chooses its URL opener once, at construction, and composeMail goes
 * through the same openUrl path with a mailto link. The classroom is a recorder that keeps its
 * state and a list of calls in memory and also logs them when an engine exists.
 */
#include "engine/os.h"

#include <SDL.h>
#include <sys/utsname.h>

#include <cstdio>

#include "engine/engine.h"

namespace eng {

namespace {

class SystemUrlOpener : public UrlOpener {
  public:
    bool open(const std::string& url) override {
        if (url.empty()) return false;
        // SDL_OpenURL returns 0 on success, which means the request was handed over, not that a
        // page has loaded.
        if (SDL_OpenURL(url.c_str()) == 0) return true;
        if (hasEngine()) engine().log("os: cannot open " + url + ": " + SDL_GetError());
        return false;
    }
};

std::string kernelRelease() {
    utsname u{};
    if (uname(&u) != 0) return "";
    return u.release;
}

// Works byte by byte, so a UTF-8 letter of two bytes becomes two escapes and a space becomes %20.
// The characters in keep pass unescaped in addition to letters, digits and the four marks below.
std::string percentEncode(const std::string& s, const char* keep) {
    std::string out;
    // Unsigned, so that bytes above 127 print as two hex digits and fit buf with the percent sign
    // and the terminator.
    for (unsigned char c : s) {
        bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                     c == '-' || c == '_' || c == '.' || c == '~';
        for (const char* k = keep; !plain && *k; ++k) plain = c == static_cast<unsigned char>(*k);
        if (plain) {
            out += static_cast<char>(c);
        } else {
            char buf[4];
            std::snprintf(buf, sizeof buf, "%%%02X", c);
            out += buf;
        }
    }
    return out;
}

std::string number(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

}  // namespace

std::unique_ptr<UrlOpener> makeSystemUrlOpener() {
    return std::make_unique<SystemUrlOpener>();
}

// Escaping the subject keeps its characters from being read as link syntax: Q&A becomes Q%26A, so
// the ampersand starts no new field.
std::string mailtoAddress(const std::string& recipient, const std::string& subject) {
    return "mailto:" + percentEncode(recipient, "@+") + "?subject=" + percentEncode(subject, "");
}

Os::Os(bool recording)
    : review_(std::make_unique<NoReviewPrompt>()),
      classroom_(std::make_unique<RecordingClassroom>()),
      name_(SDL_GetPlatform()),
      version_(kernelRelease()) {
    if (recording)
        urls_ = std::make_unique<RecordingUrlOpener>();
    else
        urls_ = makeSystemUrlOpener();
}

bool Os::composeMail(const std::string& recipient, const std::string& subject) {
    return openUrl(mailtoAddress(recipient, subject));
}

void RecordingClassroom::note(const std::string& line) {
    calls.push_back(line);
    if (hasEngine()) engine().log("classroom: " + line);
}

void RecordingClassroom::registerContent(const std::vector<ClassroomItem>& items) {
    content = items;
    note("register " + std::to_string(items.size()) + " items");
}

void RecordingClassroom::createActivity(const std::string& identifier,
                                        std::function<void()> ready) {
    activity = identifier;
    note("create " + identifier);
    // The service answers on the loop, never inside the caller.
    if (ready && hasEngine()) engine().timers().after(0, [ready](const TimerEvent&) { ready(); });
}

void RecordingClassroom::startActivity() {
    running = true;
    note("start " + activity);
}

void RecordingClassroom::setProgress(double fraction) {
    progress = fraction;
    note("progress " + number(fraction));
}

void RecordingClassroom::addScore(const std::string& title, double score, double maximum,
                                  const std::string& identifier) {
    scores.push_back(Score{title, score, maximum, identifier});
    note("score " + title + " " + number(score) + "/" + number(maximum) + " " + identifier);
}

void RecordingClassroom::markComplete(const std::string& identifier) {
    completed.push_back(identifier);
    note("complete " + identifier);
}

void RecordingClassroom::stopActivity() {
    running = false;
    note("stop " + activity);
}

void RecordingClassroom::save() {
    ++saves;
    note("save");
}

}  // namespace eng
