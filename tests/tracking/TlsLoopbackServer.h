/*
 * Gives a test a local HTTPS endpoint: openssl makes a certificate authority and a server
 * certificate, and a server thread answers with them on a free port. Handlers run on the server's
 * own threads while the test calls the setters, so the targets, status and stall flag are shared
 * under one mutex. Build the certificates first, since the server is given their file paths.
 */
#pragma once

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace trackingtest {

/// A certificate authority of its own and a certificate it signed for
/// 127.0.0.1, made with the openssl command in a fresh folder.
struct TestCertificates {
  explicit TestCertificates(const std::filesystem::path& folder) : dir(folder) {
    std::filesystem::create_directories(dir);
    const std::string d = dir.string();
    const std::string cmd =
        "cd '" + d +
        "' && openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj /CN=TestCA "
        "-keyout ca.key -out ca.pem && "
        "openssl req -newkey rsa:2048 -nodes -subj /CN=127.0.0.1 -keyout server.key "
        "-out server.csr && "
        "printf 'subjectAltName=IP:127.0.0.1\\n' > san.ext && "
        "openssl x509 -req -in server.csr -CA ca.pem -CAkey ca.key -CAcreateserial -days 2 "
        "-extfile san.ext -out server.pem";
    // The outer parentheses put the whole && chain in a subshell, so the redirection silences each
    // command and the first failure gives the non-zero status.
    if (std::system(("(" + cmd + ") >/dev/null 2>&1").c_str()) != 0)
      throw std::runtime_error("openssl could not make the test certificates");
  }
  std::string Ca() const { return (dir / "ca.pem").string(); }
  std::string Cert() const { return (dir / "server.pem").string(); }
  std::string Key() const { return (dir / "server.key").string(); }
  std::filesystem::path dir;
};

/// An HTTPS server on 127.0.0.1 that answers every GET of /appopen with
/// `status` and keeps each request's raw target ("/appopen?bundle_id=...").
/// While stalled it keeps each request unanswered until let go.
class TlsLoopbackServer {
 public:
  explicit TlsLoopbackServer(const TestCertificates& certs)
      : server_(certs.Cert().c_str(), certs.Key().c_str()) {
    server_.Get("/appopen", [this](const httplib::Request& req, httplib::Response& res) {
      std::unique_lock lock(mutex_);
      // The target is stored before the wait, so a test can see a stalled request in Targets()
      // while it is unanswered; the status is read after it, so SetStatus still affects a held
      // request.
      targets_.push_back(req.target);
      letGo_.wait(lock, [this] { return !stalled_; });
      res.status = status_;
      res.set_content("{}", "application/json");
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~TlsLoopbackServer() {
    // Handlers held by a stall are released first; otherwise one could stay in its wait and the
    // join would not return.
    Stall(false);
    server_.stop();
    thread_.join();
  }
  std::string Endpoint() const { return "https://127.0.0.1:" + std::to_string(port_); }
  void SetStatus(int status) {
    std::lock_guard lock(mutex_);
    status_ = status;
  }
  void Stall(bool on) {
    {
      std::lock_guard lock(mutex_);
      stalled_ = on;
    }
    letGo_.notify_all();
  }
  std::vector<std::string> Targets() {
    std::lock_guard lock(mutex_);
    return targets_;
  }

 private:
  httplib::SSLServer server_;
  int port_ = 0;
  std::thread thread_;
  std::mutex mutex_;
  std::condition_variable letGo_;
  bool stalled_ = false;
  int status_ = 200;
  std::vector<std::string> targets_;
};

}  // namespace trackingtest
