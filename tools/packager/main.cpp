// asset_packager: turns a folder of photos into a package version folder, the
// files the asset host serves (version file, manifest, scrambled bundles).
//   asset_packager --photos <folder> --out <folder> [--package BgResources]
//                  [--version <text>] [--key <scramble key>]
#include <cstdio>
#include <string>
#include <string_view>

#include "engine/assets/PackageBuilder.h"

namespace {

int Usage() {
    std::fprintf(stderr,
                 "usage: asset_packager --photos <folder> --out <folder> [--package <name>] "
                 "[--version <text>] [--key <scramble key>]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    engine::PackageBuildOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view flag = argv[i];
        if (i + 1 >= argc) return Usage();
        const std::string value = argv[++i];
        if (flag == "--photos") options.photoFolder = value;
        else if (flag == "--out") options.outputFolder = value;
        else if (flag == "--package") options.package = value;
        else if (flag == "--version") options.version = value;
        else if (flag == "--key") options.scrambleKey = value;
        else return Usage();
    }
    if (options.photoFolder.empty() || options.outputFolder.empty()) return Usage();

    const auto result = engine::PackageBuilder::Build(options);
    if (!result.ok) {
        std::fprintf(stderr, "asset_packager: %s\n", result.error.c_str());
        return 1;
    }
    std::printf("%s version %s: %d assets in %s\n", options.package.c_str(), result.version.c_str(),
                result.assetCount, options.outputFolder.string().c_str());
    return 0;
}
