/*
 * Describes the Linux computer underneath in a phone's terms. SDL gives the locale, processor
 * count and memory size, uname the names, and /proc and the C library's heap counters the rest.
 * Information and Memory gather their figures anew on each call, while the language can be fixed
 * from outside and then skips the locale.
 */
#include "engine/services/DesktopDevice.h"

#include <fstream>
#include <memory>

#include <SDL.h>
#include <fmt/format.h>
#include <malloc.h>
#include <sys/utsname.h>
#include <unistd.h>

namespace Stage {
namespace {

// Chinese is not listed, because LanguageName settles it by country before it searches here.
constexpr std::pair<std::string_view, std::string_view> languageNames[] = {
    {"ar", "Arabic"},    {"cs", "Czech"},      {"da", "Danish"},  {"de", "German"},     {"el", "Greek"},
    {"en", "English"},   {"es", "Spanish"},    {"fi", "Finnish"}, {"fr", "French"},     {"he", "Hebrew"},
    {"hu", "Hungarian"}, {"id", "Indonesian"}, {"it", "Italian"}, {"ja", "Japanese"},   {"ko", "Korean"},
    {"nb", "Norwegian"}, {"nl", "Dutch"},      {"pl", "Polish"},  {"pt", "Portuguese"}, {"ro", "Romanian"},
    {"ru", "Russian"},   {"sv", "Swedish"},    {"th", "Thai"},    {"tr", "Turkish"},    {"uk", "Ukrainian"},
    {"vi", "Vietnamese"}};
constexpr const char* unknownLanguage = "Unknown";

int ProcessorMegahertz() {
    std::ifstream processors("/proc/cpuinfo");
    // Takes the first matching line and drops the fraction: "cpu MHz : 2400.123" gives 2400.
    // Without the file or the line the result is 0, for not known.
    for (std::string line; std::getline(processors, line);)
        if (line.starts_with("cpu MHz")) return std::atoi(line.c_str() + line.find(':') + 1);
    return 0;
}

std::size_t ResidentBytes() {
    std::size_t mappedPages = 0;
    std::size_t residentPages = 0;
    std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
    // The file counts in pages: 1000 resident pages of 4096 bytes give 4096000. If it cannot be
    // read, the result is 0.
    return residentPages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

}  // namespace

std::string LanguageName(std::string_view language, std::string_view country) {
    // Any other country, or none, means simplified script.
    if (language == "zh")
        return country == "TW" || country == "HK" || country == "MO" ? "ChineseTraditional" : "ChineseSimplified";
    for (const auto& [code, name] : languageNames)
        if (code == language) return std::string(name);
    return unknownLanguage;
}

std::string DesktopDevice::Language() const {
    if (language) return *language;
    // SDL returns the list as one block that the caller frees, with the most preferred locale
    // first, so only the first entry is read.
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> preferred(SDL_GetPreferredLocales(), &SDL_free);
    if (!preferred || !preferred->language) return unknownLanguage;
    return LanguageName(preferred->language, preferred->country ? preferred->country : "");
}

DeviceInformation DesktopDevice::Information() const {
    utsname system{};
    uname(&system);
    return {.model = system.machine,
            .name = system.nodename,
            .type = "Desktop",
            .operatingSystem = fmt::format("{} {}", system.sysname, system.release),
            .processorCount = SDL_GetCPUCount(),
            .processorMegahertz = ProcessorMegahertz(),
            .systemMegabytes = SDL_GetSystemRAM()};
}

MemoryCounters DesktopDevice::Memory() const {
    const auto heap = mallinfo2();
    // Blocks that malloc maps separately lie outside the arena, so hblkhd has to be added to both
    // totals.
    return {.allocated = heap.uordblks + heap.hblkhd,
            .reserved = heap.arena + heap.hblkhd,
            .unusedReserved = heap.fordblks,
            .resident = ResidentBytes()};
}

void DesktopDevice::SetScreenMaySleep(bool maySleep) {
    m_screenMaySleep = maySleep;
    if (maySleep)
        SDL_EnableScreenSaver();
    else
        SDL_DisableScreenSaver();
}

}  // namespace Stage
