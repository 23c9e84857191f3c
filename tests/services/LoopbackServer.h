#pragma once

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace servicestest {

/// An HTTP server on 127.0.0.1 for the length of a test: "/good" serves a
/// remote-config document, "/error" answers 500, "/garbage" answers text that
/// is not JSON, "/slow" holds its answer until the server stops, "/endless"
/// streams a document that never ends, and POSTs to "/upload" are kept in
/// `uploads`.
class LoopbackServer {
 public:
  explicit LoopbackServer(std::string goodBody = R"({"inter_ad_capping_time": 45})")
      : goodBody_(std::move(goodBody)) {
    server_.Get("/good", [this](const httplib::Request&, httplib::Response& res) {
      res.set_content(goodBody_, "application/json");
    });
    server_.Get("/error", [](const httplib::Request&, httplib::Response& res) {
      res.status = 500;
      res.set_content(R"({"inter_ad_capping_time": 1})", "application/json");
    });
    server_.Get("/garbage", [](const httplib::Request&, httplib::Response& res) {
      res.set_content("<html>not json</html>", "text/html");
    });
    server_.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
      while (!stopping_) std::this_thread::sleep_for(std::chrono::milliseconds(2));
      res.set_content(goodBody_, "application/json");
    });
    server_.Get("/endless", [this](const httplib::Request&, httplib::Response& res) {
      res.set_chunked_content_provider(
          "application/json", [this](size_t offset, httplib::DataSink& sink) {
            std::string chunk = offset == 0 ? "{\"k\":\"" : std::string(16384, 'x');
            // A closed connection ends the stream.
            return !stopping_ && sink.write(chunk.data(), chunk.size());
          });
    });
    server_.Post("/upload", [this](const httplib::Request& req, httplib::Response&) {
      std::lock_guard lock(mutex_);
      uploads_.push_back(req.body);
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // A stop() before the listener runs is lost and the join would hang.
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~LoopbackServer() {
    stopping_ = true;
    server_.stop();
    thread_.join();
  }

  std::string Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }
  std::vector<std::string> Uploads() {
    std::lock_guard lock(mutex_);
    return uploads_;
  }

 private:
  std::string goodBody_;
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
  std::atomic<bool> stopping_{false};
  std::mutex mutex_;
  std::vector<std::string> uploads_;
};

/// Runs frames of `vm` until `done` is true or two real seconds passed; for
/// answers that come from a worker thread.
template <class Vm, class Done>
bool PumpUntil(Vm& vm, Done done) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    vm.Frame();
  }
  return true;
}

}  // namespace servicestest
