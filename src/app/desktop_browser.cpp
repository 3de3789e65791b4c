/*
 * Hands an address to the desktop's browser only if it parses strictly, has an http or https
 * scheme and names a host; a refusal or a failed launch is reported on stderr, because open()
 * returns nothing to its caller.
 */
#include "app/desktop_browser.h"

#include <QDesktopServices>
#include <QUrl>
#include <cstdio>

namespace kt {

namespace {

QUrl webAddress(const std::string& address) {
    return QUrl(QString::fromStdString(address), QUrl::StrictMode);
}

}  // namespace

bool DesktopBrowser::acceptable(const std::string& address) {
    const QUrl url = webAddress(address);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("https") || scheme == QLatin1String("http")) &&
           !url.host().isEmpty();
}

void DesktopBrowser::open(const std::string& address) {
    if (!acceptable(address)) {
        std::fprintf(stderr, "keltoticks: not a web address, not opened: %s\n", address.c_str());
        return;
    }
    if (!QDesktopServices::openUrl(webAddress(address))) {
        std::fprintf(stderr, "keltoticks: could not open %s in a browser\n", address.c_str());
    }
}

}  // namespace kt
