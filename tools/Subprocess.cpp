/*
 * Starts a child process from a list of words, and turns its end into a return or an exception.
 */
#include "tools/Subprocess.h"

#include <system_error>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Wendrake::Tools {

void RunProgram(std::vector<std::string> commandLine) {
    std::vector<char*> words;
    // These pointers lead into the strings of commandLine, which must not change until the program
    // has started. The list must end with a null pointer.
    for (std::string& word : commandLine) words.push_back(word.data());
    words.push_back(nullptr);

    pid_t child = 0;
    if (const int error = posix_spawnp(&child, words[0], nullptr, nullptr, words.data(), environ)) {
        throw std::system_error(error, std::generic_category(), "cannot run " + commandLine[0]);
    }
    int status = 0;
    // A wait interrupted by a signal is begun again. The status is 0 only for an exit with code 0,
    // so death by a signal fails too.
    if (TEMP_FAILURE_RETRY(waitpid(child, &status, 0)) < 0 || status != 0)
        throw std::runtime_error(commandLine[0] + " failed");
}

}  // namespace Wendrake::Tools
