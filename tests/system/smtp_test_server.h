#pragma once

#include <QJsonObject>

#include <memory>
#include <string>
#include <vector>

#include "child_process.h"

namespace kt::test {

// A test CA, a server certificate for "localhost" signed by it, and a second CA that signed
// nothing the server shows; made with openssl in `folder`.
struct TestCertificates {
    std::string caFile;
    std::string serverCertificate;
    std::string serverKey;
    std::string otherCaFile;
};
TestCertificates makeTestCertificates(const TempFolder& folder);

// The local SMTP server of smtp_test_server.py, run by the system's Python.
class SmtpTestServer {
  public:
    static constexpr const char* kUser = "feedback@maker.example";
    static constexpr const char* kPassword = "Test-Pa55word;#1";

    SmtpTestServer(const TempFolder& folder, const TestCertificates& certificates);
    // 0 when the server did not come up.
    int port() const { return port_; }
    // The messages accepted so far, oldest first.
    std::vector<QJsonObject> messages() const;

  private:
    std::string outdir_;
    std::unique_ptr<ChildProcess> process_;
    int port_ = 0;
};

// A server for one test suite: a folder of its own, certificates made in it, and the server.
struct SmtpTestWorld {
    TempFolder folder;
    TestCertificates certificates = makeTestCertificates(folder);
    SmtpTestServer server{folder, certificates};
};

// A port of 127.0.0.1 that nothing listens on.
int unusedPort();

// Takes connections (the system completes them) and never says a word.
class SilentListener {
  public:
    SilentListener();
    ~SilentListener();
    SilentListener(const SilentListener&) = delete;
    SilentListener& operator=(const SilentListener&) = delete;
    int port() const { return port_; }

  private:
    int socket_ = -1;
    int port_ = 0;
};

}  // namespace kt::test
