#include "engine/app/application.h"
#include "engine/app/command_line.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    qg::ParseResult parsed = qg::ParseCommandLine(args);
    if (!parsed.options)
    {
        std::fprintf(stderr, "quellgrim: %s\n%s", parsed.error.c_str(), qg::Usage().c_str());
        return 2;
    }
    if (parsed.options->help)
    {
        std::fputs(qg::Usage().c_str(), stdout);
        return 0;
    }
    qg::Application app(*parsed.options);
    if (!app.Open())
        return 1;
    qg::World world;
    return app.Run(world);
}
