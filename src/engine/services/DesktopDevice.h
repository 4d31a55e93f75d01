#pragma once

#include <optional>
#include <string_view>

#include "engine/services/PhoneDevice.h"

namespace Stage {

// The English name of a language given by its ISO codes, as in ("zh", "TW").
std::string LanguageName(std::string_view language, std::string_view country);

// Answers for the computer that the game runs on, as if it were an Android phone.
class DesktopDevice : public PhoneDevice {
public:
    using Interface = PhoneDevice;

    Platform RunningPlatform() const override { return platform; }
    std::string Language() const override;
    DeviceInformation Information() const override;
    MemoryCounters Memory() const override;
    bool ScreenMaySleep() const override { return m_screenMaySleep; }
    void SetScreenMaySleep(bool maySleep) override;

    Platform platform = Platform::Android;
    std::optional<std::string> language;  // in place of the user's locale

private:
    bool m_screenMaySleep = true;
};

}  // namespace Stage
