#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace
{

// Each test program gets a temporary folder of its own, so that programs run
// side by side (ctest -j, several checkouts) never share files. Tests and the
// game runs they start find it through TMPDIR.
class OwnTemporaryFolder
{
public:
    OwnTemporaryFolder()
    {
        std::error_code ec;
        std::string base = std::filesystem::temp_directory_path(ec).string();
        if (ec)
            base = "/tmp";
        std::string pattern = base + "/qg-tests-XXXXXX";
        if (mkdtemp(pattern.data()))
        {
            dir = pattern;
            setenv("TMPDIR", dir.c_str(), 1);
        }
    }
    ~OwnTemporaryFolder()
    {
        if (!dir.empty())
        {
            std::error_code ec;
            std::filesystem::remove_all(dir, ec);
        }
    }

private:
    std::string dir;
};

} // namespace

int main(int argc, char** argv)
{
    OwnTemporaryFolder temporary;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
