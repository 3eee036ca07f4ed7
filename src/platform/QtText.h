// Platform-internal: the program's texts as Qt strings and back, through the one converter of
// platform/Text1252.h. Included only by platform sources.
#pragma once

#include <QString>
#include <algorithm>
#include <string>

#include "platform/Text1252.h"

namespace plat {

// A text that is not UTF-8 is shown as the Windows-1252 bytes it is.
inline QString ToQ(const std::string& s) {
    // Nearly every text is plain ASCII, which reads the same as UTF-8 and in the code page.
    if (std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size()));
    const std::u16string u = DisplayTextToUtf16(s);
    return QString::fromUtf16(u.data(), static_cast<qsizetype>(u.size()));
}

inline std::string FromQ(const QString& s) {
    return Utf16ToUtf8(std::u16string_view(reinterpret_cast<const char16_t*>(s.utf16()),
                                           static_cast<std::size_t>(s.size())));
}

}  // namespace plat
