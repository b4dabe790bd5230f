// For the tests below the host interface that need sounds: the module linked in, a
// recording function table, and the sound bank installed on the stand-in sound device,
// with the calls counted since the last mark.
#pragma once

#include <string_view>

#include "host/sound_device_stand_in.h"
#include "sound/sound_bank.h"
#include "tests/module_fixture.h"

namespace zentavio::testing {

class SoundingModuleTest : public ModuleTest {
protected:
    void SetUp() override {
        ModuleTest::SetUp();
        device().reset();
        sound_bank_install(nullptr);
        mark();
    }
    void TearDown() override { sound_bank_kill(); }

    static host::StandInSoundDevice& device() { return host::stand_in_sound_device(); }
    void mark() { mark_ = device().log_position(); }
    host::SoundCallCounts sounds(std::string_view name) const { return device().calls_since(name, mark_); }
    size_t gongs() const { return sounds("GONGMONO").played_once; }

    void set_tick(double tick) { host.vars[1] = tick; }

private:
    size_t mark_ = 0;
};

}  // namespace zentavio::testing
