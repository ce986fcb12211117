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

Only the files the builds batch are checked (the game's libraries under src/
and the test program under tests/): the tools, the benchmarks and the build's
own probes are compiled one file at a time by every build already.

GoogleTest's header is three quarters of a test file's parse; it is parsed
once, into a precompiled header made with the test files' own flags, which
each test file that includes it is given first (-include). What GoogleTest
brings in is what any test file that includes it has anyway; only a header
that a test file includes before it could lean on that unseen, and such a
header is checked by its own source file, without the precompiled header.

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


GTEST_HEADER = "#include <gtest/gtest.h>"


def flags_of(entry):
    """The file's compile command without -c, -o, the file itself and the debug-data flags (no code is
    made, and a precompiled header without debug data is smaller and quicker to load)."""
    args = shlex.split(entry["command"]) if "command" in entry else list(entry["arguments"])
    out = []
    skip = False
    for arg in args:
        if skip:
            skip = False
        elif arg == "-o":
            skip = True
        elif arg != "-c" and not arg.startswith("-g") and \
                os.path.abspath(os.path.join(entry["directory"], arg)) != entry["file"]:
            out.append(arg)
    return out


def batched(entry):
    rel = os.path.relpath(entry["file"], ROOT)
    return rel.startswith("src" + os.sep) or rel.startswith("tests" + os.sep)


def uses_gtest(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        return GTEST_HEADER in f.read()


def make_gtest_pch(build_dir, flags):
    """GoogleTest's header precompiled with these flags; the header to -include, or None."""
    header = os.path.join(build_dir, "standalone_gtest", "gtest_first.h")
    os.makedirs(os.path.dirname(header), exist_ok=True)
    with open(header, "w") as f:
        f.write(GTEST_HEADER + "\n")
    run = subprocess.run([flags[0], "-x", "c++-header"] + flags[1:] + [header, "-o", header + ".gch"],
                         capture_output=True, text=True)
    if run.returncode != 0:
        print("check_standalone: GoogleTest's header could not be precompiled; each test file parses it:")
        print("\n".join(run.stderr.splitlines()[:10]))
        return None
    return header


def syntax_only(job):
    """The file's own compile command with -fsyntax-only in place of -c and -o."""
    entry, flags, first = job
    out = [flags[0], "-fsyntax-only", "-Winvalid-pch"] + flags[1:]
    if first:
        out += ["-include", first]
    run = subprocess.run(out + [entry["file"]], cwd=entry["directory"], capture_output=True, text=True)
    return entry["file"], run.returncode, run.stderr


def main():
    build_dir = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build-standalone"))
    configure(build_dir)
    with open(os.path.join(build_dir, "compile_commands.json")) as f:
        entries = json.load(f)
    if not entries:
        print("check_standalone: the build compiles no files")
        return 1
    entries = [e for e in entries if batched(e)]
    jobs = [(e, flags_of(e), None) for e in entries]
    # The test files share one set of flags: GoogleTest is parsed once for them.
    test_flags = next((flags for e, flags, _ in jobs if uses_gtest(e["file"])), None)
    first = make_gtest_pch(build_dir, test_flags) if test_flags else None
    jobs = [(e, flags, first if first and flags == test_flags and uses_gtest(e["file"]) else None)
            for e, flags, _ in jobs]
    failed = []
    cores = len(os.sched_getaffinity(0)) if hasattr(os, "sched_getaffinity") else (os.cpu_count() or 2)
    with ThreadPoolExecutor(cores) as pool:
        for path, code, errors in pool.map(syntax_only, jobs):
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
