// Hand-offs to the operating system: web, store and mail addresses, the store's review prompt, the
// classroom-progress service, and the platform's name and version.
//
// Every service sits behind a small interface so that code using it builds, runs and is tested
// on every platform. The engine picks the desktop implementations; tests (and the null backend)
// get recording ones, and any of them can be replaced.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {

// Opens an address in the program that the operating system chooses for it (browser, store,
// mail composer).
class UrlOpener {
  public:
    virtual ~UrlOpener() = default;
    // False when the address could not be handed over.
    virtual bool open(const std::string& url) = 0;
};

// SDL_OpenURL.
std::unique_ptr<UrlOpener> makeSystemUrlOpener();

// Keeps every address it was asked to open and answers with a chosen result.
class RecordingUrlOpener : public UrlOpener {
  public:
    bool open(const std::string& url) override {
        opened.push_back(url);
        return answer;
    }
    std::vector<std::string> opened;
    bool answer = true;
};

// The store's own review prompt. Whether a prompt is really shown is the platform's decision and
// nothing is reported back.
class ReviewPrompt {
  public:
    virtual ~ReviewPrompt() = default;
    virtual bool available() const = 0;
    virtual void request() = 0;
};

// The desktop has no review prompt: never available, a request does nothing.
class NoReviewPrompt : public ReviewPrompt {
  public:
    bool available() const override { return false; }
    void request() override {}
};

// For tests of code that uses a prompt: availability is chosen, requests are counted.
class RecordingReviewPrompt : public ReviewPrompt {
  public:
    explicit RecordingReviewPrompt(bool available = true) : available_(available) {}
    bool available() const override { return available_; }
    void request() override { ++requests; }
    int requests = 0;

  private:
    bool available_;
};

// One content item the program offers to the classroom-progress service.
struct ClassroomItem {
    std::string identifier;
    std::string title;
    std::string type;  // "exercise", ...
    std::string link;  // the address that opens the program at this item
};

// The classroom-progress service: content items, one running activity at a time, its progress
// and scores.
class Classroom {
  public:
    virtual ~Classroom() = default;
    virtual void registerContent(const std::vector<ClassroomItem>& items) = 0;
    // Asks for the activity of an item; ready runs on the main loop once the service has it.
    virtual void createActivity(const std::string& identifier, std::function<void()> ready) = 0;
    virtual void startActivity() = 0;
    virtual void setProgress(double fraction) = 0;  // 0..1
    virtual void addScore(const std::string& title, double score, double maximum,
                          const std::string& identifier) = 0;
    virtual void markComplete(const std::string& identifier) = 0;
    virtual void stopActivity() = 0;
    virtual void save() = 0;
};

// The desktop's classroom service: keeps in memory what it was told and, when the engine is
// verbose, logs each call. Also what tests read.
class RecordingClassroom : public Classroom {
  public:
    struct Score {
        std::string title;
        double score = 0, maximum = 0;
        std::string identifier;
    };

    void registerContent(const std::vector<ClassroomItem>& items) override;
    void createActivity(const std::string& identifier, std::function<void()> ready) override;
    void startActivity() override;
    void setProgress(double fraction) override;
    void addScore(const std::string& title, double score, double maximum,
                  const std::string& identifier) override;
    void markComplete(const std::string& identifier) override;
    void stopActivity() override;
    void save() override;

    std::vector<ClassroomItem> content;
    std::string activity;  // identifier of the activity last created
    bool running = false;  // started and not stopped
    double progress = 0;
    std::vector<Score> scores;
    std::vector<std::string> completed;
    int saves = 0;
    // Every call in order, one line each ("start", "progress 0.5", "save", ...).
    std::vector<std::string> calls;

  private:
    void note(const std::string& line);
};

// The platform's services, reached through Engine::os().
class Os {
  public:
    // recording: keep the addresses instead of opening them (tests and the null backend).
    explicit Os(bool recording);

    // Web and store addresses and mailto: addresses. False when it could not be opened.
    bool openUrl(const std::string& url) { return urls_->open(url); }
    // Opens the mail composer through a mailto: address with one recipient and a subject.
    bool composeMail(const std::string& recipient, const std::string& subject);

    ReviewPrompt& reviewPrompt() { return *review_; }
    Classroom& classroom() { return *classroom_; }

    // SDL's platform name ("Linux", "Windows", "Mac OS X", "iOS", "Android", ...) and the
    // operating system's version text ("6.1.0-18-amd64").
    const std::string& platformName() const { return name_; }
    const std::string& platformVersion() const { return version_; }

    // Replacements, for tests and other platforms.
    void setUrlOpener(std::unique_ptr<UrlOpener> opener) { urls_ = std::move(opener); }
    void setReviewPrompt(std::unique_ptr<ReviewPrompt> prompt) { review_ = std::move(prompt); }
    void setClassroom(std::unique_ptr<Classroom> classroom) { classroom_ = std::move(classroom); }
    void setPlatform(std::string name, std::string version) {
        name_ = std::move(name);
        version_ = std::move(version);
    }

    // The recording opener when one is in use, else null.
    RecordingUrlOpener* recordingUrls() { return dynamic_cast<RecordingUrlOpener*>(urls_.get()); }
    RecordingClassroom* recordingClassroom() {
        return dynamic_cast<RecordingClassroom*>(classroom_.get());
    }

  private:
    std::unique_ptr<UrlOpener> urls_;
    std::unique_ptr<ReviewPrompt> review_;
    std::unique_ptr<Classroom> classroom_;
    std::string name_, version_;
};

// "mailto:" + recipient + "?subject=" + the subject, percent-encoded.
std::string mailtoAddress(const std::string& recipient, const std::string& subject);

}  // namespace eng
