#include "system/curl_mailer.h"

#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "feedback/field_rules.h"
#include "system/curl_library.h"

namespace kt {

namespace {

constexpr long kDefaultConnectTimeout = 10;
constexpr long kDefaultTimeout = 30;

struct Upload {
    const std::string& content;
    std::size_t sent = 0;
};

std::size_t readContent(char* buffer, std::size_t size, std::size_t count, void* data) {
    auto* upload = static_cast<Upload*>(data);
    const std::size_t n = std::min(size * count, upload->content.size() - upload->sent);
    std::memcpy(buffer, upload->content.data() + upload->sent, n);
    upload->sent += n;
    return n;
}

// A host name or IP address, nothing that could change the meaning of the URL around it.
bool isPlainHost(const std::string& host) {
    return !host.empty() && std::all_of(host.begin(), host.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '.' || c == '-' || c == ':';
    });
}

std::string smtpUrl(const std::string& host, int port) {
    const bool ipv6 = host.find(':') != std::string::npos;
    return "smtp://" + (ipv6 ? "[" + host + "]" : host) + ":" + std::to_string(port);
}

// Server replies are copied into libcurl's messages; none of them may show the password.
std::string withoutSecret(std::string text, const std::string& secret) {
    if (secret.empty()) {
        return text;
    }
    constexpr std::string_view kMask = "***";
    for (auto at = text.find(secret); at != std::string::npos;
         at = text.find(secret, at + kMask.size())) {
        text.replace(at, secret.size(), kMask);
    }
    return text;
}

// The deadline of one send, its cancel flag and the sockets it opened. Past the deadline, or
// once cancelled, the sockets are shut down: libcurl still waits for replies after an abort (to
// the message's end, to QUIT), and a dead socket ends those waits at once.
struct Deadline {
    std::chrono::steady_clock::time_point at;
    const std::atomic<bool>* cancel;
    std::vector<curl_socket_t> sockets;
};

curl_socket_t openSocket(void* data, curlsocktype, curl_sockaddr* address) {
    // Not inherited by programs the app starts (the browser).
    const curl_socket_t s =
        socket(address->family, address->socktype | SOCK_CLOEXEC, address->protocol);
    if (s != CURL_SOCKET_BAD) {
        static_cast<Deadline*>(data)->sockets.push_back(s);
    }
    return s;
}

int closeSocket(void* data, curl_socket_t s) {
    std::erase(static_cast<Deadline*>(data)->sockets, s);
    return close(s);
}

int stopAtDeadline(void* data, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    auto* deadline = static_cast<Deadline*>(data);
    const bool cancelled = deadline->cancel != nullptr && deadline->cancel->load();
    if (!cancelled && std::chrono::steady_clock::now() < deadline->at) {
        return 0;
    }
    for (const curl_socket_t s : deadline->sockets) {
        shutdown(s, SHUT_RDWR);
    }
    return 1;
}

MailResult failure(std::string why) {
    return {false, std::move(why)};
}

}  // namespace

void CurlMailer::send(const MailAccount& account, const MailMessage& message, Done done) {
    done(sendNow(account, message));
}

MailResult CurlMailer::sendNow(const MailAccount& account, const MailMessage& message,
                               const std::atomic<bool>* cancel) const {
    if (!isPlainHost(account.server)) {
        return failure("the mail server's name is not a host name");
    }
    if (account.port < 1 || account.port > 65535) {
        return failure("the mail server's port is out of range");
    }
    // An address is written into an SMTP command as it is.
    if (!isSingleMailAddress(message.envelopeFrom) || !isSingleMailAddress(message.envelopeTo)) {
        return failure("an envelope address is not a single plain address");
    }
    if (!account.useStartTls && (!account.user.empty() || !account.password.empty())) {
        return failure("refusing to log in over an unencrypted connection");
    }
    const long connectTimeout =
        account.connectTimeoutSeconds > 0 ? account.connectTimeoutSeconds : kDefaultConnectTimeout;
    const long timeout = account.timeoutSeconds > 0 ? account.timeoutSeconds : kDefaultTimeout;

    std::string loadError;
    const CurlLibrary* lib = loadCurlLibrary(libraryName_, loadError);
    if (lib == nullptr) {
        return failure(loadError);
    }
    // Everything the handle points at outlives it: its clean-up still closes sockets, may write
    // an error text and waits for the reply to QUIT.
    const std::string url = smtpUrl(account.server, account.port);
    const std::string from = "<" + message.envelopeFrom + ">";
    const std::unique_ptr<curl_slist, void (*)(curl_slist*)> recipients(
        lib->slistAppend(nullptr, ("<" + message.envelopeTo + ">").c_str()), lib->slistFreeAll);
    Upload upload{message.content};
    char errorText[CURL_ERROR_SIZE] = {};
    Deadline deadline{std::chrono::steady_clock::now() + std::chrono::seconds(timeout), cancel, {}};
    const std::unique_ptr<CURL, void (*)(CURL*)> curl(lib->easyInit(), lib->easyCleanup);
    if (!curl || !recipients) {
        return failure("the mail client could not be created");
    }
    CURL* c = curl.get();

    lib->easySetopt(c, CURLOPT_URL, url.c_str());
    lib->easySetopt(c, CURLOPT_PROTOCOLS_STR, "smtp");
    lib->easySetopt(c, CURLOPT_NOSIGNAL, 1L);
    lib->easySetopt(c, CURLOPT_ERRORBUFFER, errorText);
    if (account.useStartTls) {
        lib->easySetopt(c, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    }
    lib->easySetopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    lib->easySetopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!account.caFile.empty()) {
        lib->easySetopt(c, CURLOPT_CAINFO, account.caFile.c_str());
    }
    if (!account.user.empty()) {
        lib->easySetopt(c, CURLOPT_USERNAME, account.user.c_str());
        lib->easySetopt(c, CURLOPT_PASSWORD, account.password.c_str());
    }
    lib->easySetopt(c, CURLOPT_MAIL_FROM, from.c_str());
    lib->easySetopt(c, CURLOPT_MAIL_RCPT, recipients.get());
    lib->easySetopt(c, CURLOPT_UPLOAD, 1L);
    lib->easySetopt(c, CURLOPT_READFUNCTION, &readContent);
    lib->easySetopt(c, CURLOPT_READDATA, &upload);
    lib->easySetopt(c, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(message.content.size()));
    lib->easySetopt(c, CURLOPT_CONNECTTIMEOUT, std::min(connectTimeout, timeout));
    lib->easySetopt(c, CURLOPT_TIMEOUT, timeout);
    // Each wait for a reply, the one after the message's end included, is bounded on its own.
    lib->easySetopt(c, CURLOPT_SERVER_RESPONSE_TIMEOUT, timeout);
    lib->easySetopt(c, CURLOPT_OPENSOCKETFUNCTION, &openSocket);
    lib->easySetopt(c, CURLOPT_OPENSOCKETDATA, &deadline);
    lib->easySetopt(c, CURLOPT_CLOSESOCKETFUNCTION, &closeSocket);
    lib->easySetopt(c, CURLOPT_CLOSESOCKETDATA, &deadline);
    lib->easySetopt(c, CURLOPT_XFERINFOFUNCTION, &stopAtDeadline);
    lib->easySetopt(c, CURLOPT_XFERINFODATA, &deadline);
    lib->easySetopt(c, CURLOPT_NOPROGRESS, 0L);

    const CURLcode result = lib->easyPerform(c);
    if (result == CURLE_OK) {
        return {true, ""};
    }
    std::string why = lib->easyStrerror(result);
    if (errorText[0] != '\0') {
        why += ": ";
        why += errorText;
    }
    return failure(withoutSecret(std::move(why), account.password));
}

}  // namespace kt
