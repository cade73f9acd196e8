/*
 * Wraps the runner's output in one studio and passes it to the six groups of sounds in turn.
 */
#include "Studio.h"

#include "bake/kit/Output.h"

using namespace kf::bake;

int main(int argc, char** argv)
{
    return run(argc, argv, [](const Output& output) {
        const Studio studio{output};
        recordGuns(studio);
        recordReloads(studio);
        recordImpacts(studio);
        recordVoices(studio);
        recordSignals(studio);
        recordAmbiences(studio);
    });
}
