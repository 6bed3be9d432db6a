// The command line's link and platform options, and what they refuse.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "options.h"

namespace {

// A platform is split at its first colon, so "Mac OS X:10.15:7" gives the version "10.15:7". An
// empty version is accepted, while an empty name or a missing colon is refused.
TEST(CommandLineOptions, LinkAndPlatformTakeTheirValuesAndRefuseMalformedOnes) {
    struct Case {
        std::vector<std::string> args;
        bool ok;
        // The last one is a piece of the expected error and stays empty for the cases that
        // succeed.
        std::string link, name, version, says;
    } cases[] = {
        {{"--link", "quenlark://geometry"}, true, "quenlark://geometry", "", "", ""},
        {{"--link", "anything at all"}, true, "anything at all", "", "", ""},  // the watcher judges
        {{"--platform", "iOS:12.4"}, true, "", "iOS", "12.4", ""},
        {{"--platform", "Mac OS X:10.15:7"}, true, "", "Mac OS X", "10.15:7", ""},
        {{"--platform", "iOS:"}, true, "", "iOS", "", ""},
        {{"--link"}, false, "", "", "", "--link needs a value"},
        {{"--link", ""}, false, "", "", "", "--link needs a link"},
        {{"--platform", "iOS"}, false, "", "", "", "NAME:VERSION"},
        {{"--platform", ":12.4"}, false, "", "", "", "NAME:VERSION"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.back());
        app::Options o;
        std::string error;
        ASSERT_EQ(app::parseOptions(c.args, o, error), c.ok) << error;
        if (!c.ok) {
            // Looks for a fragment only, so the rest of the message may change freely. The options
            // are not checked after a refusal.
            EXPECT_NE(error.find(c.says), std::string::npos) << error;
            continue;
        }
        EXPECT_EQ(o.link, c.link);
        EXPECT_EQ(o.platformName, c.name);
        EXPECT_EQ(o.platformVersion, c.version);
    }
}

}  // namespace
