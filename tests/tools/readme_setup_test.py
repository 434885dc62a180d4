#!/usr/bin/env python3
"""The README's set-up commands install the packages with or without sudo, and node's
packages only on a machine without npm."""
import os
import re
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")


def setup_commands():
    with open(os.path.join(ROOT, "README.md")) as f:
        text = f.read()
    lines = [l for block in re.findall(r"```sh\n(.*?)```", text, re.S) for l in block.splitlines()]
    # The package part of each command, up to the build.
    return [l.split(" && cmake")[0] for l in lines if "apt-get" in l]


def run_with(tools, command):
    """Runs command with a PATH of stand-in tools: apt-get records its calls."""
    with tempfile.TemporaryDirectory() as bin_dir:
        calls = os.path.join(bin_dir, "calls")
        for name, body in tools.items():
            path = os.path.join(bin_dir, name)
            with open(path, "w") as f:
                f.write("#!/bin/sh\n" + body.replace("CALLS", calls) + "\n")
            os.chmod(path, 0o755)
        os.symlink("/bin/cat", os.path.join(bin_dir, "cat"))
        done = subprocess.run(["/bin/bash", "-c", command], cwd=ROOT, capture_output=True, text=True,
                              env={"PATH": bin_dir})
        recorded = open(calls).read().splitlines() if os.path.exists(calls) else []
        return done.returncode, recorded, done.stderr


APT = 'echo "$1" >> CALLS'
SUDO = 'echo sudo >> CALLS; exec "$@"'


class ReadmeSetup(unittest.TestCase):
    def test_both_commands_install_with_and_without_sudo(self):
        commands = setup_commands()
        self.assertEqual(len(commands), 2, "the build and the test command")
        npm = {"npm": "exit 0"}
        cases = [("a user with sudo and npm", {"apt-get": APT, "sudo": SUDO, **npm},
                  ["sudo", "update", "sudo", "install"]),
                 ("root with npm", {"apt-get": APT, **npm}, ["update", "install"]),
                 ("a user with sudo, no npm", {"apt-get": APT, "sudo": SUDO},
                  ["sudo", "update", "sudo", "install", "sudo", "install"]),
                 ("root without npm", {"apt-get": APT}, ["update", "install", "install"])]
        for command in commands:
            for who, tools, expected in cases:
                with self.subTest(command=command, who=who):
                    code, calls, err = run_with(tools, command)
                    self.assertEqual(code, 0, err)
                    self.assertEqual(calls, expected)

    def test_the_test_command_runs_in_parallel_and_says_how_long_it_takes(self):
        with open(os.path.join(ROOT, "README.md")) as f:
            text = f.read()
        tests = [c for c in re.findall(r"```sh\n(.*?)```", text, re.S) if "ctest" in c]
        self.assertEqual(len(tests), 1, "one test command")
        self.assertIn('ctest --test-dir build/release -j"$(nproc)"', tests[0])
        after = text.split(tests[0], 1)[1].split("##", 1)[0]
        self.assertRegex(after, r"\d+\s+minutes", "how long set-up and tests take")


if __name__ == "__main__":
    unittest.main()
