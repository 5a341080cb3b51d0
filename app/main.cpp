// Zorvane: the tolerance values for parallelism, perpendicularity and angularity. The runtime
// opens the main window and runs the program; there is no start-up code of our own.

#include "form1.h"
#include "program_identity.h"
#include "runtime.h"

int main(int argc, char** argv) {
    return forms::start<Form1>(argc, argv, {program_identity::name, program_identity::version});
}
