#!/usr/bin/env python3
"""The folder-order check, run on small planted trees."""
import os
import subprocess
import sys
import tempfile
import unittest

CHECKER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "check_includes.py")

# (file in the tree, the include it holds, whether the check accepts it)
CASES = [
    ("world/grid/grid.cpp", "units/parts/standing_object.h", False),
    ("units/hero/player.cpp", "progression/shop_manager.h", False),
    ("units/camera/cam.cpp", "levels/cutscene.h", False),
    ("core/records/save.cpp", "world/grid/tile.h", False),
    ("engine/core/log.cpp", "core/helpers/range.h", False),
    ("levels/quest.h", "ui/ingame_gui.h", False),
    ("units/hero/player.cpp", "world/grid/tile.h", True),
    ("progression/shop.cpp", "units/services/progression_services.h", True),
    ("units/parts/part.cpp", "units/parts/other.h", True),
    ("game/game.cpp", "progression/shop_manager.h", True),
    ("game/main.cpp", "game/game.h", True),
    ("world/build/builder.cpp", "game/game.h", False),
    ("units/hero/player.cpp", "game/main.h", False),
    ("core/records/save.cpp", "game/main.h", False),
    ("progression/forge.cpp", "game/main.h", False),
    # The engine's modules in their order.
    ("engine/render/backend/device.cpp", "engine/assets/image.h", True),
    ("engine/assets/image.cpp", "engine/render/gpu/texture.h", False),
    ("engine/core/log.cpp", "engine/scene/world.h", False),
    ("engine/physics/world.cpp", "engine/audio/source.h", False),
    ("engine/app/loop.cpp", "engine/ui/registry/ui_components.h", True),
    # Layers inside a folder: down only, and the folder's root above them all.
    ("engine/render/components/camera.cpp", "engine/render/gpu/texture.h", True),
    ("engine/render/gpu/texture.cpp", "engine/render/components/camera.h", False),
    ("engine/ui/base/ui_widget.cpp", "engine/ui/widgets/ui_label.h", False),
    ("engine/ui/widgets/ui_label.cpp", "engine/ui/widgets/ui_text.h", True),
    ("world/terrain/terrain_builder.cpp", "world/definition/level_abstract.h", True),
    ("world/build/level_builder.cpp", "world/monsters/monster_spawner.h", True),
    ("world/definition/level_abstract.cpp", "world/scenery/doodad_group.h", False),
    ("world/grid/grid.cpp", "world/terrain/terrain_manager.h", False),
    ("world/layout/level_section.cpp", "world/monsters/monster_template.h", False),
    ("units/hero/player.cpp", "core/helpers/service.h", True),
    ("units/hero/player.cpp", "units/parts/mono_holder.h", True),
    ("units/buffs/buff.cpp", "units/movement/moving_object.h", True),
    ("units/parts/mono_holder.cpp", "units/hero/player.h", False),
    ("units/services/enemy_services.h", "units/parts/unit_behaviour.h", False),
    ("units/buffs/buff.cpp", "units/attack/attacking_object.h", False),
    ("ui/menu.cpp", "engine/ui/label.h", True),
]


def run_on(files):
    with tempfile.TemporaryDirectory() as root:
        for path, include in files:
            full = os.path.join(root, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "a") as f:
                f.write(f'#include "{include}"\n#include <vector>\n')
        done = subprocess.run([sys.executable, CHECKER, root], capture_output=True, text=True)
        return done.returncode, done.stdout


class CheckIncludes(unittest.TestCase):
    def test_each_edge(self):
        for path, include, allowed in CASES:
            with self.subTest(path=path, include=include):
                code, out = run_on([(path, include)])
                self.assertEqual(code == 0, allowed, out)
                if not allowed:
                    self.assertIn(f'{path}:1:', out)

    def test_one_planted_include_fails_a_clean_tree(self):
        clean = [(p, i) for p, i, ok in CASES if ok]
        self.assertEqual(run_on(clean)[0], 0)
        plants = [
            ("world/lights/light_manager.cpp", "units/hero/player.h", 'world/ may not include "units/hero/player.h"'),
            ("units/loot/drop_manager.cpp", "game/game.h", 'units/ may not include "game/game.h"'),
            ("units/combat/attackable.cpp", "units/loot/destructable.h",
             'units/combat/ may not include "units/loot/destructable.h"'),
            ("engine/render/gpu/shader.cpp", "engine/render/backend/render_device.h",
             'engine/render/gpu/ may not include "engine/render/backend/render_device.h"'),
            ("world/scenery/doodad_manager.cpp", "world/build/level_builder.h",
             'world/scenery/ may not include "world/build/level_builder.h"'),
        ]
        for path, include, message in plants:
            with self.subTest(include=include):
                code, out = run_on(clean + [(path, include)])
                self.assertEqual(code, 1)
                self.assertEqual(out.strip().splitlines(), [f"{path}:1: {message}"])


if __name__ == "__main__":
    unittest.main()
