#include "classkit.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <optional>

#include "app.h"
#include "config.h"
#include "core/core.h"
#include "core/stats.h"
#include "engine/engine.h"

namespace app::classkit {

namespace {

namespace lesson = core::lesson;

// The rounds of each activity's plan, in report order; the titles are the report's.
constexpr std::array<int, 18> kRounds{10, 10, 2, 10, 10, 10, 10, 5,  10,
                                      2,  10, 4, 5,  10, 4,  10, 10, 10};
constexpr auto kLessonData = [] {
    std::array<LessonData, 18> data{};
    for (std::size_t i = 0; i < data.size(); ++i)
        data[i] = {core::stats::reportLessons[i], core::stats::reportLessonTitles[i], kRounds[i]};
    return data;
}();

constexpr const char* kGateVersion = "11.4";
constexpr const char* kCompleteVersion = "12.2";
constexpr float kTabletShape = 1.46f;

// Timers and listeners outlive a reset of the modules' state; they act only while the state they
// were made for is still there.
struct Token {};

struct ClassKitState {
    std::optional<ClassKit> handle;
    // The watcher: the pending link, and the guard against setting a plan up twice.
    bool pending = false;
    std::string pendingClassKitLink;
    bool startedRecently = false;
    std::shared_ptr<Token> token = std::make_shared<Token>();
};

ClassKitState& st() {
    return state<ClassKitState>();
}

// fn, run only while the state it was made in is current.
template <class F>
auto whileCurrent(F fn) {
    return [alive = std::weak_ptr<Token>(st().token), fn](auto&&...) {
        if (!alive.expired()) fn();
    };
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

bool supported(std::string_view id) {
    return std::find(lesson::supportedLessons.begin(), lesson::supportedLessons.end(), id) !=
           lesson::supportedLessons.end();
}

// A link offered at launch or by a system event: it becomes the pending link, unless it is not
// one of ours or another link is pending.
void offer(const std::string& link) {
    auto& s = st();
    if (!acceptLink(link)) {
        eng::engine().log("classroom: a link of " + std::to_string(link.size()) +
                          " characters that is not quenlark:// of at most " +
                          std::to_string(kMaxLinkLength) + " characters is refused");
        return;
    }
    if (s.pending) {
        eng::engine().log("classroom: " + link + " is dropped: another link is pending");
        return;
    }
    s.pending = true;
    s.pendingClassKitLink = link;
}

// An overlay open over the menu (the parents' area and its screens, the PIN prompt, the child's
// corner, credits, the promotion) holds a link back: a plan would start beneath it.
bool overlayOpen() {
    return core::backDepth() > 0;
}

eng::Classroom& service() {
    return eng::os().classroom();
}

std::string identifierOf(const std::string& key) {
    return st().handle->uniqueDN + key;
}

void clearClassroomState() {
    lesson::ckRight() = 0;
    lesson::ckWrong() = 0;
    lesson::fromClasskit() = false;
}

}  // namespace

const LessonData* lessonData(std::string_view key) {
    for (const auto& d : kLessonData)
        if (d.key == key) return &d;
    return nullptr;
}

bool gateOpens(const std::string& deviceBuild, float screenWidth, float screenHeight,
               const std::string& platformName, const std::string& platformVersion) {
    if (deviceBuild != "ios" || !(screenHeight > 0)) return false;
    if (!(screenWidth / screenHeight < kTabletShape)) return false;
    return equalsIgnoringCase(platformName, "ios") &&
           config::versionAtLeast(platformVersion, kGateVersion);
}

const ClassKit* classKit() {
    auto& h = st().handle;
    return h ? &*h : nullptr;
}

std::vector<eng::ClassroomItem> classKitContent(std::string_view uniqueDN) {
    std::vector<eng::ClassroomItem> items;
    for (const auto& d : kLessonData)
        items.push_back({std::string(uniqueDN) + std::string(d.key), std::string(d.title),
                         "exercise", std::string(kScheme) + "://" + std::string(d.key)});
    return items;
}

void setUp() {
    auto& s = st();
    s.handle.reset();
    const Metrics& m = g().metrics;
    const eng::Os& os = eng::os();
    if (!gateOpens(g().deviceBuild, m.screenWidth, m.screenHeight, os.platformName(),
                   os.platformVersion()))
        return;
    ClassKit handle;
    handle.uniqueDN = std::string(kUniqueDN);
    handle.canMarkComplete = config::versionAtLeast(os.platformVersion(), kCompleteVersion);
    handle.content = classKitContent(handle.uniqueDN);
    s.handle = std::move(handle);
    eng::engine().log("classroom: the classroom service is there (" + os.platformName() + " " +
                      os.platformVersion() + ")");
}

void startWatcher(const std::string& launchLink) {
    auto& s = st();
    if (!s.handle) return;
    service().registerContent(s.handle->content);
    if (!launchLink.empty() && !s.pending) offer(launchLink);
    pollClassKitLink();
    eng::runtime().addSystemListener(
        [alive = std::weak_ptr<Token>(s.token)](const eng::SystemEvent& e) {
            if (!alive.expired() && !e.url.empty()) offer(e.url);
        });
}

bool acceptLink(std::string_view link) {
    if (link.size() > kMaxLinkLength || link.size() < kScheme.size() + 3) return false;
    return equalsIgnoringCase(link.substr(0, kScheme.size()), kScheme) &&
           link.substr(kScheme.size(), 3) == "://";
}

std::string linkId(std::string_view link) {
    return std::string(link.substr(std::min(link.size(), kScheme.size() + 3)));
}

bool linkPending() {
    return st().pending;
}

void pollClassKitLink() {
    auto& s = st();
    eng::timers().after(kPollMs, whileCurrent([] { pollClassKitLink(); }));
    if (!s.pending || !core::loaded() || overlayOpen()) return;
    s.pending = false;
    std::string link = s.pendingClassKitLink;
    eng::timers().after(kOpenDelay, whileCurrent([link] { openClassKitLink(link); }));
}

void openClassKitLink(const std::string& link) {
    auto& s = st();
    if (!s.handle) return;
    if (overlayOpen()) {
        // An overlay opened in the meantime: the link waits again for it to close.
        if (!s.pending) {
            s.pending = true;
            s.pendingClassKitLink = link;
        }
        return;
    }
    const std::string id = linkId(link);
    if (lesson::fromClasskit() && lesson::ckName() == id) return;  // the plan that runs
    if (!supported(id)) {
        eng::engine().log("classroom: " + link + " names no activity");
        return;
    }
    service().createActivity(identifierOf(id), whileCurrent([id] { startClassKitLesson(id); }));
}

void startClassKitLesson(const std::string& id) {
    auto& s = st();
    if (!s.handle) return;
    service().startActivity();
    if (s.startedRecently) return;
    s.startedRecently = true;
    eng::timers().after(kStartGuard, whileCurrent([] { st().startedRecently = false; }));

    const LessonData* data = lessonData(id);
    if (!data) return;
    lesson::idx() = 1;
    lesson::plan() = {{id, data->rounds, 0}};
    lesson::ckName() = id;
    lesson::fromClasskit() = true;
    // A plan that replaces another classroom plan counts its own answers only.
    lesson::ckRight() = 0;
    lesson::ckWrong() = 0;
    lesson::start();
}

bool classroomPlan() {
    return classKit() && lesson::fromClasskit();
}

void reportRound(const lesson::LessonPlanEntry& entry) {
    const LessonData* data = lessonData(entry.activity);
    if (!classroomPlan() || !data) return;
    service().setProgress(static_cast<double>(entry.started - 1) / data->rounds);
    service().save();
}

void reportEnd() {
    if (!classroomPlan()) return;
    const std::string id = identifierOf(lesson::ckName().value_or(""));
    eng::Classroom& c = service();
    if (auto points = score(lesson::ckRight(), lesson::ckWrong()))
        c.addScore("Score", static_cast<double>(*points), 100, id);
    c.setProgress(1);
    if (st().handle->canMarkComplete) c.markComplete(id);
    c.stopActivity();
    c.save();
    clearClassroomState();
}

void leaveClassroomPlan() {
    if (!classroomPlan()) return;
    service().stopActivity();
    service().save();
    clearClassroomState();
}

void countAnswer(const std::string& result) {
    if (!classroomPlan()) return;
    if (result == "correct") lesson::ckRight() += 1;
    if (result == "wrong") lesson::ckWrong() += 1;
}

std::optional<std::int64_t> score(std::int64_t right, std::int64_t wrong) {
    const std::int64_t total = right + wrong;
    if (total <= 0) return std::nullopt;
    // round(right / total x 100) with halves upward, in whole numbers.
    return (200 * right + total) / (2 * total);
}

}  // namespace app::classkit
