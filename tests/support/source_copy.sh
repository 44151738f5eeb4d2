# Shell helper for the tests that change a copy of the source tree: source it, then call
# copy_source SOURCE DEST. The copy leaves out .git, every build folder (one with a CMakeCache.txt)
# and the page's npm packages.
copy_source() {
    mkdir -p "$2"
    tar -C "$1" --exclude=./.git --exclude-tag-all=CMakeCache.txt --exclude=./web/node_modules -cf - . |
        tar -C "$2" -xf -
}
