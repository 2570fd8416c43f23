#include <iostream>

#include "main/bundle-pack/BundlePack.h"

// Packs a folder into one bundle archive: bundle-pack [--lzma] [--prefix P] FOLDER OUTPUT.
int main(int argc, char** argv) { return bundlepack::Run(argc, argv, std::cout, std::cerr); }
