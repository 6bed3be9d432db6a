// A fresh engine on the null backend for every test: virtual clock, no window, no sound device,
// the built resource folder and an empty documents folder of its own.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "engine/engine.h"

namespace testing_support {

inline std::filesystem::path freshDir(const std::string& tag) {
    static std::mt19937_64 gen(std::random_device{}());
    auto dir =
        std::filesystem::temp_directory_path() / ("tillowby-" + tag + "-" + std::to_string(gen()));
    std::filesystem::create_directories(dir);
    return dir;
}

class EngineTest : public ::testing::Test {
  protected:
    void SetUp() override { makeEngine(1200, 800); }
    void TearDown() override {
        engine_.reset();
        std::error_code ec;
        std::filesystem::remove_all(docs_, ec);
    }

    void makeEngine(int w, int h, std::uint32_t seed = 1234, bool verbose = false) {
        engine_.reset();
        asked_ = 0;
        if (docs_.empty()) docs_ = freshDir("docs");
        eng::EngineConfig c;
        c.backend = eng::Backend::Null;
        c.windowWidth = w;
        c.windowHeight = h;
        c.resourceDir = TILLOWBY_RESOURCES;
        c.documentsDir = docs_;
        c.seed = seed;
        c.verbose = verbose;
        engine_ = std::make_unique<eng::Engine>(c);
    }

    eng::Engine& e() { return *engine_; }
    // Runs every frame due within the next ms (frames are 1000/30 ms, so times add up exactly).
    void advance(double ms) {
        asked_ += ms;
        engine_->advance(ms);
    }
    // Runs to the last frame at or before t ms after the engine was made.
    void advanceTo(double t) {
        if (t > asked_) advance(t - asked_);
    }
    double elapsed() const { return asked_; }
    // A touch that begins and ends at one point, 80 ms apart.
    void tap(float x, float y) {
        engine_->touch(0, eng::Phase::Began, x, y);
        advance(80);
        engine_->touch(0, eng::Phase::Ended, x, y);
    }

    std::filesystem::path docs_;
    std::unique_ptr<eng::Engine> engine_;
    double asked_ = 0;
};

}  // namespace testing_support
