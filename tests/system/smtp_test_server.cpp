/*
 * Gives the mail tests real peers on the loopback address: certificates made by the openssl
 * program, a Python SMTP server run as a child process, and ports that refuse or stay silent. The
 * server reports its port on its first output line and hands over accepted mail as numbered JSON
 * files in a folder.
 */
#include "smtp_test_server.h"

#include <QJsonDocument>
#include <QString>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>

#include "model/number_text.h"

namespace kt::test {

namespace {

constexpr const char* kOpensslConfig = R"([req]
distinguished_name = dn
prompt = no
[dn]
CN = Kelto Ticks Test
[ca_ext]
basicConstraints = critical, CA:TRUE
keyUsage = critical, keyCertSign, cRLSign
subjectKeyIdentifier = hash
[server_ext]
basicConstraints = critical, CA:FALSE
keyUsage = critical, digitalSignature
extendedKeyUsage = serverAuth
subjectAltName = DNS:localhost
subjectKeyIdentifier = hash
authorityKeyIdentifier = keyid
)";

void openssl(std::vector<std::string> args) {
    // After this insert args[1] is the subcommand, such as req, which the error text names.
    args.insert(args.begin(), "openssl");
    if (runProgram(args) != 0) {
        throw std::runtime_error("openssl " + args[1] + " failed");
    }
}

void makeCa(const std::string& config, const std::string& key, const std::string& certificate) {
    // -nodes leaves the key without a passphrase, so openssl does not stop to ask for one.
    openssl({"req", "-x509", "-config", config, "-extensions", "ca_ext", "-newkey", "ec",
             "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes", "-keyout", key, "-out",
             certificate, "-days", "2"});
}

sockaddr_in loopback(int port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

// A socket bound to a free port of 127.0.0.1, and that port.
std::pair<int, int> boundSocket() {
    // Port 0 lets the system choose, and getsockname reads the choice back. The caller owns the
    // socket and must close it.
    const int s = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address = loopback(0);
    socklen_t length = sizeof address;
    if (s < 0 || bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        getsockname(s, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        throw std::runtime_error("no free port");
    }
    return {s, ntohs(address.sin_port)};
}

}  // namespace

TestCertificates makeTestCertificates(const TempFolder& folder) {
    const std::string config = folder.file("openssl.cnf");
    writeFile(config, kOpensslConfig);
    TestCertificates c{folder.file("ca.pem"), folder.file("server.pem"), folder.file("server.key"),
                       folder.file("other-ca.pem")};
    makeCa(config, folder.file("ca.key"), c.caFile);
    // Both CAs take their subject from the same config, so they differ in key, not in name.
    makeCa(config, folder.file("other-ca.key"), c.otherCaFile);
    openssl({"req", "-new", "-config", config, "-subj", "/CN=localhost", "-newkey", "ec",
             "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes", "-keyout", c.serverKey, "-out",
             folder.file("server.csr")});
    openssl({"x509", "-req", "-in", folder.file("server.csr"), "-CA", c.caFile, "-CAkey",
             folder.file("ca.key"), "-CAcreateserial", "-out", c.serverCertificate, "-days", "2",
             "-extfile", config, "-extensions", "server_ext"});
    return c;
}

SmtpTestServer::SmtpTestServer(const TempFolder& folder, const TestCertificates& certificates)
    : outdir_(folder.file("received")) {
    std::filesystem::create_directory(outdir_);
    process_ = std::make_unique<ChildProcess>(std::vector<std::string>{
        KT_TEST_PYTHON, KT_SMTP_TEST_SERVER, "--cert", certificates.serverCertificate, "--key",
        certificates.serverKey, "--user", kUser, "--password", kPassword, "--outdir", outdir_});
    // No line within 20 seconds, or one that is not a number, leaves port_ at 0.
    const auto line = process_->readLine(std::chrono::seconds(20));
    const auto port = line ? parseInt32(*line) : std::nullopt;
    port_ = port ? *port : 0;
}

std::vector<QJsonObject> SmtpTestServer::messages() const {
    std::vector<QJsonObject> found;
    // The files count from 1 without gaps; the first missing number ends the search.
    for (int n = 1;; ++n) {
        const std::string path = outdir_ + "/message-" + std::to_string(n) + ".json";
        if (!std::filesystem::exists(path)) {
            return found;
        }
        found.push_back(
            QJsonDocument::fromJson(QByteArray::fromStdString(readFile(path))).object());
    }
}

int unusedPort() {
    // Bound only to learn a free number. Connections to it are refused for as long as no other
    // process takes the port.
    const auto [s, port] = boundSocket();
    close(s);
    return port;
}

SilentListener::SilentListener() {
    std::tie(socket_, port_) = boundSocket();
    // accept is never called, so finished connections wait in the system's queue and the client
    // waits for a greeting.
    listen(socket_, 8);
}

SilentListener::~SilentListener() {
    close(socket_);
}

}  // namespace kt::test
