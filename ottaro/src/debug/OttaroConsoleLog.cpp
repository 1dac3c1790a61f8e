// The facade's console members: the text the package's debug console shows.

#include <string>
#include <string_view>

#include "ottaro/Ottaro.h"

namespace OttaroSDK {

namespace {

std::string& ConsoleText() {
    static std::string text;
    return text;
}

// Drops whole characters from the front until at most `limit` bytes are left (never half a UTF-8 sequence).
void KeepLast(std::string& text, std::size_t limit) {
    if (text.size() <= limit)
        return;
    std::size_t cut = text.size() - limit;
    while (cut < text.size() && (static_cast<unsigned char>(text[cut]) & 0xC0u) == 0x80u)
        ++cut;
    text.erase(0, cut);
}

}  // namespace

const std::string& Ottaro::LOG() {
    return ConsoleText();
}

void Ottaro::CleanLog() {
    ConsoleText().clear();
}

void Ottaro::LogMessage(std::string_view message) {
    std::string& text = ConsoleText();
    text.append(message);
    text.push_back('\n');
    KeepLast(text, ConsoleLengthLimit);
    if (OnLogMessage.HasListeners())
        OnLogMessage.Raise(std::string(message));
}

}  // namespace OttaroSDK
