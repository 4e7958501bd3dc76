/*
 * Starts the test drive as a child process and talks to it over two pipes, one line at a time. The
 * constructor waits for the line that tells the port; after that each command is written to the
 * child's input and its answer read from the output up to "ok". Closing the input ends the child,
 * and the destructor then waits for it.
 */
#include "support/cloud_drive_server.hpp"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

namespace kx::test {
namespace {

// At the end of the stream the result is empty, just as for a blank line; the callers take both as
// no answer.
std::string ReadLine(std::FILE* file) {
    std::string line;
    for (int c; (c = std::fgetc(file)) != EOF && c != '\n';) line += static_cast<char>(c);
    return line;
}

}  // namespace

CloudDriveServer::CloudDriveServer() {
    int toServer[2], fromServer[2];
    if (pipe(toServer) != 0 || pipe(fromServer) != 0) throw std::runtime_error("no pipes for the drive server");
    m_pid = fork();
    if (m_pid == 0) {
        dup2(toServer[0], STDIN_FILENO);
        dup2(fromServer[1], STDOUT_FILENO);
        // The child must not keep the writing end of its own input, or it would never see that
        // input close.
        close(toServer[1]);
        close(fromServer[0]);
        execl(KX_PYTHON, KX_PYTHON, KX_DRIVE_SERVER, static_cast<char*>(nullptr));
        // Reached when the program could not be started. _exit skips the exit handlers and
        // buffered output copied from the parent.
        _exit(127);
    }
    close(toServer[0]);
    // With the parent's copy closed, a child that dies ends the stream, and ReadLine returns
    // instead of waiting forever.
    close(fromServer[1]);
    m_in = fdopen(toServer[1], "w");
    m_out = fdopen(fromServer[0], "r");
    const std::string first = ReadLine(m_out);
    if (!first.starts_with("port ")) throw std::runtime_error("the drive server did not start: " + first);
    // "port 8080" gives 8080.
    m_port = std::stoi(first.substr(5));
}

CloudDriveServer::~CloudDriveServer() {
    if (m_in) std::fclose(m_in);  // the server stops when its input closes
    if (m_out) std::fclose(m_out);
    // This has to come after the input is closed, since the child would otherwise go on running
    // and the wait would not end.
    if (m_pid > 0) waitpid(m_pid, nullptr, 0);
}

std::string CloudDriveServer::address() const { return "http://127.0.0.1:" + std::to_string(m_port); }

std::string CloudDriveServer::Command(std::string_view line, std::vector<std::string>* lines) {
    std::fprintf(m_in, "%.*s\n", static_cast<int>(line.size()), line.data());
    std::fflush(m_in);
    // Lines are gathered until "ok"; "end" is left out but does not stop the reading. An empty
    // answer also ends it, so a child that has gone away does not hold up the test.
    for (std::string answer = ReadLine(m_out);; answer = ReadLine(m_out)) {
        if (answer == "ok" || answer.empty()) return answer;
        if (lines && answer != "end") lines->push_back(answer);
    }
}

void CloudDriveServer::Fault(std::string_view name, int count, std::string_view path) {
    std::string line = "fault " + std::string(name) + " " + std::to_string(count);
    // For example "fault slow 2 /files"; with no path the line ends after the count.
    if (!path.empty()) line += " " + std::string(path);
    Command(line);
}

std::vector<std::string> CloudDriveServer::Log() {
    std::vector<std::string> lines;
    Command("log", &lines);
    return lines;
}

std::string CloudDriveServer::Settings(float connect, float request, float stall) const {
    return "{\"cloud\": {\"address\": \"" + address() +
           "\", \"client_id\": \"000000000000-00000000000000000000000000000000.client.placeholder.invalid\", "
           "\"connect_seconds\": " +
           std::to_string(connect) + ", \"request_seconds\": " + std::to_string(request) +
           ", \"stall_seconds\": " + std::to_string(stall) + "}}";
}

}  // namespace kx::test
