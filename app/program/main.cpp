#include "Bridge.h"
#include "MessageBoxPrompter.h"
#include "ProgramEntry.h"

int main(int argc, char **argv)
{
    // The window shows while the enclosures are prepared; the device calls of App.init() wait.
    Bridge::setBuildInBackground(true);
    MessageBoxPrompter prompter;
    return programMain(argc, argv, prompter);
}
