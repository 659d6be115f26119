#include "MessageBoxPrompter.h"
#include "ProgramEntry.h"

int main(int argc, char **argv)
{
    MessageBoxPrompter prompter;
    return programMain(argc, argv, prompter);
}
