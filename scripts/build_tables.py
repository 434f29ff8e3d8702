#!/usr/bin/env python3
"""Enciphers the tables under assets/tables into the copies that are built into the game.

A copy has the form of a downloaded table file: the Base64 text of the JSON under AES-256 in ECB mode.
"""

import argparse
import json
import subprocess
import sys
from pathlib import Path

FILE_NAMES = {
    "coin": "SpecCoin",
    "option": "Option",
    "event": "Event",
    "event_reward": "EventReward",
    "collect": "Collect",
    "dynamic_suc": "DynamicSuc",
    "dynamic_try": "DynamicTry",
    "game": "LevelData",
    "map": "MapData",
    "interstitial_ad": "IntersitialAds",
    "event_christmas_coin_package": "ChristmasCoinPackage",
    "event_christmas_package": "ChristmasPackage",
    "event_christmas_roulette": "ChristmasRoulette",
    "mellow_pup_trail": "DailyQuest",
}
KEY_BYTES = 32


def read_json(path):
    try:
        return json.loads(path.read_text(encoding="utf-8"))
    except (OSError, ValueError) as error:
        sys.exit(f"{path}: {error}")


def write_copy(path, value, key):
    text = json.dumps(value, ensure_ascii=False, separators=(",", ":"))
    command = ["openssl", "enc", "-aes-256-ecb", "-a", "-A", "-K", key.hex()]
    path.write_bytes(subprocess.run(command, input=text.encode(), stdout=subprocess.PIPE, check=True).stdout.strip())


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("tables", type=Path)
    parser.add_argument("settings", type=Path, help="the settings file that holds tableKey")
    parser.add_argument("output", type=Path)
    options = parser.parse_args()

    key = read_json(options.settings).get("tableKey", "").encode()
    if len(key) != KEY_BYTES:
        sys.exit(f"{options.settings}: tableKey must be {KEY_BYTES} characters long")
    options.output.mkdir(parents=True, exist_ok=True)
    for table, name in FILE_NAMES.items():
        write_copy(options.output / f"{name}.txt", read_json(options.tables / f"{table}.json"), key)

    # Version 0 is older than anything a server holds.
    versions = [{"seq": seq, "table_name": table, "table_version": 0} for seq, table in enumerate(FILE_NAMES, 1)]
    write_copy(options.output / "TableVersion.txt", {"m_DATA_VERSION": versions}, key)


if __name__ == "__main__":
    main()
