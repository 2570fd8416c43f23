/*
 * Serves HTTP on the loopback address from one thread, one connection at a time. The constructor
 * opens the listening socket and learns its port before it starts the thread; Serve then waits for
 * connections and passes each to Answer, which reads the request, records it, looks up its route
 * and replies. Tests set routes and read the records from their own threads, so both are reached
 * under mutex_. Hung connections stay open until the destructor, which stops the thread first.
 */
#include "support/http/LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace test_support {

LoopbackHttpServer::LoopbackHttpServer() {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    if (listener_ < 0) throw std::runtime_error("loopback server: no socket");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port; getsockname below reads back which one it was.
    address.sin_port = 0;
    if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(listener_, 16) != 0) {
        ::close(listener_);
        throw std::runtime_error("loopback server: cannot listen");
    }
    socklen_t length = sizeof address;
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    // Started last, because Serve uses listener_ without a lock and needs it already listening.
    thread_ = std::thread([this] { Serve(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
    stopping_ = true;
    // The accept and read loops wait at most 20 ms per poll before they look at stopping_ again.
    // The join has to come before the closing, since the thread still uses listener_ and may add
    // to hung_.
    thread_.join();
    for (const int connection : hung_) ::close(connection);
    ::close(listener_);
}

void LoopbackHttpServer::SetRoute(const std::string& path, Route route) {
    std::lock_guard lock(mutex_);
    routes_[path] = std::move(route);
}

std::string LoopbackHttpServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

std::vector<std::string> LoopbackHttpServer::RequestedPaths() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> paths;
    for (const Received& received : requested_) paths.push_back(received.path);
    return paths;
}

std::vector<LoopbackHttpServer::Received> LoopbackHttpServer::Requests() const {
    std::lock_guard lock(mutex_);
    return requested_;
}

void LoopbackHttpServer::Serve() {
    while (!stopping_) {
        pollfd waiting{listener_, POLLIN, 0};
        if (::poll(&waiting, 1, 20) <= 0) continue;
        const int connection = ::accept(listener_, nullptr, nullptr);
        if (connection >= 0) Answer(connection);
    }
}

void LoopbackHttpServer::Answer(int connection) {
    std::string request;
    char buffer[4096];
    while (request.find("\r\n\r\n") == std::string::npos && !stopping_) {
        pollfd readable{connection, POLLIN, 0};
        if (::poll(&readable, 1, 20) <= 0) continue;
        const ssize_t got = ::recv(connection, buffer, sizeof buffer, 0);
        if (got <= 0) break;
        request.append(buffer, static_cast<size_t>(got));
    }
    const size_t headEnd = request.find("\r\n\r\n");
    Received received;
    // Keeps the CR LF of the last header but not the blank line. For "GET /a HTTP/1.1" followed by
    // that blank line, headEnd is 15, the head is 17 characters long and the body starts at 19.
    received.head = request.substr(0, headEnd == std::string::npos ? request.size() : headEnd + 2);
    if (headEnd != std::string::npos) received.body = request.substr(headEnd + 4);
    const size_t lengthAt = received.head.find("Content-Length: ");
    // 16 is the length of "Content-Length: ", and stoul stops at the CR after the digits. Without
    // the header the length is 0 and the loop below reads nothing more.
    const size_t length = lengthAt == std::string::npos ? 0 : std::stoul(received.head.substr(lengthAt + 16));
    while (received.body.size() < length && !stopping_) {
        pollfd readable{connection, POLLIN, 0};
        if (::poll(&readable, 1, 20) <= 0) continue;
        const ssize_t got = ::recv(connection, buffer, sizeof buffer, 0);
        if (got <= 0) break;
        received.body.append(buffer, static_cast<size_t>(got));
    }
    // The path lies between the first two spaces: in "GET /a HTTP/1.1" they are at 3 and 6, which
    // gives the two characters from 4, "/a".
    const size_t pathStart = request.find(' ');
    const size_t pathEnd = pathStart == std::string::npos ? std::string::npos : request.find(' ', pathStart + 1);
    const std::string path =
        pathEnd == std::string::npos ? std::string() : request.substr(pathStart + 1, pathEnd - pathStart - 1);
    received.method = pathStart == std::string::npos ? std::string() : request.substr(0, pathStart);
    received.path = path;

    Route route{404, "not found", false};
    {
        std::lock_guard lock(mutex_);
        // Recorded before any reply goes out, so a client that has its answer finds its request in
        // the list; requests that hang or get a 404 are recorded too.
        requested_.push_back(std::move(received));
        if (const auto found = routes_.find(path); found != routes_.end()) route = found->second;
        if (route.hang) {
            // The descriptor now belongs to hung_: returning without closing it keeps the client
            // waiting.
            hung_.push_back(connection);
            return;
        }
    }
    const std::string response = "HTTP/1.1 " + std::to_string(route.status) + " Status\r\nContent-Length: " +
                                 std::to_string(route.body.size()) + "\r\nConnection: close\r\n\r\n" + route.body;
    size_t sent = 0;
    while (sent < response.size()) {
        // send may take only part of a large body, hence the loop. MSG_NOSIGNAL turns a client
        // that has gone away into an error return instead of a SIGPIPE that would end the test
        // process.
        const ssize_t wrote = ::send(connection, response.data() + sent, response.size() - sent, MSG_NOSIGNAL);
        if (wrote <= 0) break;
        sent += static_cast<size_t>(wrote);
    }
    ::close(connection);
}

}  // namespace test_support
