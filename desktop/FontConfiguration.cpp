#include "FontConfiguration.h"

#include <fontconfig/fontconfig.h>

namespace quartigiro {

std::shared_future<void> readFontConfigurationAhead() {
    // FcInit keeps what it reads as fontconfig's current configuration, which Qt's font database
    // takes up when it starts. It is safe beside other threads: should two read at once, one
    // result is kept and the other dropped. A configuration that cannot be read is left for Qt
    // to meet and report as it would without this.
    return std::async(std::launch::async, [] { FcInit(); }).share();
}

}  // namespace quartigiro
