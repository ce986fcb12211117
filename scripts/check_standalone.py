#!/usr/bin/env python3
"""Checks that every file the build compiles also compiles on its own.

./test.sh and ./play.sh compile the game's libraries and the test program in
batches of files (cmake/unity.cmake): a batch is one compiler run, so a file
that forgets a header or a namespace can still build because a file before it
in its batch brought the name in. A contributor's first build
(`cmake -S . -B b && cmake --build b`) compiles each file alone and stops at
such a file. This check configures that build (no batches, no precompiled
headers, warnings as errors) without building it, and runs the compiler over
each file with -fsyntax-only: the parse and the checks of a full compile
without making code, some ten times cheaper.

    scripts/check_standalone.py [BUILD_DIR]    (default: build-standalone)

Lists each file that does not compile with the compiler's first errors, and
fails if there is one.
"""
import json
import os
import shlex
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def configure(build_dir):
    subprocess.run(["cmake", "-S", ROOT, "-B", build_dir, "-G", "Ninja", "-DCMAKE_EXPORT_COMPILE_COMMANDS=ON",
                    "-DGAFFERON_UNITY=OFF", "-DGAFFERON_PCH=OFF", "-DGAFFERON_WERROR=ON"],
                   check=True, stdout=subprocess.DEVNULL)


def syntax_only(entry):
    """The file's own compile command with -fsyntax-only in place of -c and -o."""
    args = shlex.split(entry["command"]) if "command" in entry else list(entry["arguments"])
    out = [args[0], "-fsyntax-only"]
    skip = False
    for arg in args[1:]:
        if skip:
            skip = False
        elif arg == "-o":
            skip = True
        elif arg != "-c":
            out.append(arg)
    run = subprocess.run(out, cwd=entry["directory"], capture_output=True, text=True)
    return entry["file"], run.returncode, run.stderr


def main():
    build_dir = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build-standalone"))
    configure(build_dir)
    with open(os.path.join(build_dir, "compile_commands.json")) as f:
        entries = json.load(f)
    if not entries:
        print("check_standalone: the build compiles no files")
        return 1
    failed = []
    with ThreadPoolExecutor(os.cpu_count() or 2) as pool:
        for path, code, errors in pool.map(syntax_only, entries):
            if code != 0:
                failed.append(path)
                print(f"check_standalone: {os.path.relpath(path, ROOT)} does not compile on its own:")
                print("\n".join(errors.splitlines()[:20]))
    if failed:
        print(f"check_standalone: {len(failed)} of {len(entries)} files do not compile on their own "
              "(each must include the headers and name the namespaces it uses)")
        return 1
    print(f"check_standalone: all {len(entries)} files compile on their own")
    return 0


if __name__ == "__main__":
    sys.exit(main())
