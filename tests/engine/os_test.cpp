// Hand-offs to the operating system: addresses, mail, the review prompt, the classroom service
// and the platform's name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/os.h"
#include "support/engine_fixture.h"

namespace {

using testing_support::EngineTest;

// The recorder belongs to the engine's services and is only borrowed here. Its answer is what each
// later open returns, and it starts as yes. Refused addresses are recorded all the same, so the
// list holds three entries though two calls returned false. Mail takes the same road: composeMail
// builds a mailto address and hands it to the opener.
TEST_F(EngineTest, AddressesAreRecordedOnTheNullBackendWithTheAnswerChosen) {
    auto& os = e().os();
    auto* urls = os.recordingUrls();
    ASSERT_NE(urls, nullptr);
    EXPECT_TRUE(os.openUrl("https://example.org/app"));
    urls->answer = false;
    EXPECT_FALSE(os.openUrl("social://page/1"));
    EXPECT_FALSE(os.composeMail("help@example.org", "Tillowby (Gen)"));  // the answer is still no
    EXPECT_EQ(urls->opened,
              (std::vector<std::string>{"https://example.org/app", "social://page/1",
                                        "mailto:help@example.org?subject=Tillowby%20%28Gen%29"}));
}

// Encoding works on the bytes of the subject, not its letters: the ë of the UTF-8 text is two
// bytes and becomes %C3%AB. The hyphen stays as it is, and so do the + and @ of the address, which
// is not encoded here.
TEST(Mailto, TheSubjectIsPercentEncoded) {
    EXPECT_EQ(eng::mailtoAddress("a.b+c@example.org", "Tillowby - mac & more?"),
              "mailto:a.b+c@example.org?subject=Tillowby%20-%20mac%20%26%20more%3F");
    EXPECT_EQ(eng::mailtoAddress("x@y.z", "Zoë"), "mailto:x@y.z?subject=Zo%C3%AB");
    // Nothing to open is refused before it reaches the platform.
    EXPECT_FALSE(eng::makeSystemUrlOpener()->open(""));
}

TEST_F(EngineTest, TheDesktopHasNoReviewPromptAndTestsMayGiveOne) {
    auto& os = e().os();
    EXPECT_FALSE(os.reviewPrompt().available());
    os.reviewPrompt().request();  // does nothing, harmlessly
    auto prompt = std::make_unique<eng::RecordingReviewPrompt>();
    // Taken before the move, which leaves the unique_ptr empty. The pointer stays good only while
    // the services keep this prompt.
    auto* p = prompt.get();
    os.setReviewPrompt(std::move(prompt));
    EXPECT_TRUE(os.reviewPrompt().available());
    os.reviewPrompt().request();
    EXPECT_EQ(p->requests, 1);
}

TEST_F(EngineTest, ThePlatformTellsItsNameAndVersion) {
    auto& os = e().os();
    EXPECT_EQ(os.platformName(), "Linux");
    EXPECT_FALSE(os.platformVersion().empty());
    os.setPlatform("iOS", "12.4.1");
    EXPECT_EQ(os.platformName(), "iOS");
    EXPECT_EQ(os.platformVersion(), "12.4.1");
}

class Classroom : public EngineTest {};

TEST_F(Classroom, TheServiceKeepsWhatItWasToldAndAnswersOnTheLoop) {
    auto* room = e().os().recordingClassroom();
    ASSERT_NE(room, nullptr);
    room->registerContent({{"org.example.fractions", "Fractions", "exercise", "app://fractions"},
                           {"org.example.moon", "Moon Phases", "exercise", "app://moon"}});
    bool ready = false;
    // The callback holds ready by reference, so ready must outlive the frame that runs it. One
    // frame is enough.
    room->createActivity("org.example.fractions", [&] { ready = true; });
    EXPECT_FALSE(ready);  // never inside the call
    advance(eng::Engine::kFrameMs);
    EXPECT_TRUE(ready);
    room->startActivity();
    room->setProgress(0.5);
    room->save();
    room->addScore("Score", 70, 100, "org.example.fractions");
    room->setProgress(1);
    room->markComplete("org.example.fractions");
    room->stopActivity();
    room->save();
    EXPECT_EQ(room->content.size(), 2u);
    EXPECT_EQ(room->content[1].title, "Moon Phases");
    EXPECT_FALSE(room->running);
    // The last value set stands: 0.5 and then 1 leave 1.
    EXPECT_DOUBLE_EQ(room->progress, 1);
    ASSERT_EQ(room->scores.size(), 1u);
    EXPECT_DOUBLE_EQ(room->scores[0].score, 70);
    EXPECT_EQ(room->completed, (std::vector<std::string>{"org.example.fractions"}));
    EXPECT_EQ(room->saves, 2);
    // The log keeps the order of the calls. Start and stop name the activity though neither call
    // is given one, so the service must remember the id from createActivity.
    EXPECT_EQ(room->calls,
              (std::vector<std::string>{
                  "register 2 items", "create org.example.fractions", "start org.example.fractions",
                  "progress 0.5", "save", "score Score 70/100 org.example.fractions", "progress 1",
                  "complete org.example.fractions", "stop org.example.fractions", "save"}));
}

TEST_F(Classroom, ItLogsOnlyWhenVerbose) {
    testing::internal::CaptureStderr();
    e().os().classroom().setProgress(0.25);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    // A verbose run.
    engine_.reset();
    // The first engine is gone before this one is made, so two never live at once on the same
    // documents folder.
    eng::EngineConfig c;
    c.resourceDir = TILLOWBY_RESOURCES;
    c.documentsDir = docs_;
    c.verbose = true;
    engine_ = std::make_unique<eng::Engine>(c);
    // Capturing starts after the engine is built, so messages from its start-up cannot satisfy the
    // check.
    testing::internal::CaptureStderr();
    e().os().classroom().setProgress(0.25);
    std::string out = testing::internal::GetCapturedStderr();
    EXPECT_NE(out.find("classroom: progress 0.25"), std::string::npos) << out;
}

}  // namespace
