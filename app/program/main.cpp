/*
 * Runs the program with message boxes as its way of prompting.
 */
#include "MessageBoxPrompter.h"
#include "ProgramStart.h"

int main(int argc, char **argv)
{
    MessageBoxPrompter prompter;
    return runProgram(argc, argv, prompter);
}
