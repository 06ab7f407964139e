#!/usr/bin/env python3
"""Writes the market's scene templates under assets/templates/.

Run from anywhere: `python3 scripts/generate_templates.py` rewrites every
file; `--check` only compares and exits 1 when a file differs or is missing.
The output is deterministic; commit it together with this script.

World layout
  y up, x right, z "up the screen" (the camera looks down from -z).
  The market building's origin is `marketPosition` = (0, 0, 0): the middle
  of its entrance in the south wall; the building grows north (+z) and to
  both sides, never south, so the parking lot in front never moves.
  The parking lot stands at `parkingPosition` = (0, 0, -14). Its north edge
  is at world z -7, a sidewalk joins it to the market's plaza (z -4.4 .. -0.4)
  and the road runs along x at world z -20. Cars come from the west (-x),
  queue on the road, drive up the west driveway, along the north aisle into
  a lane, park sideways; they leave along the south aisle, down the east
  driveway and away east (+x).

Conventions the game code relies on
  Selection: every selectable building root (shop, checkout lane, parking
    lot) and the market's "office" child is on layer "Gameplay" with a box
    collider and props "type" (the selection kind: ZONE, CHECKOUT, PARKING,
    OFFICE). Nothing else is on "Gameplay" except the VIP car (tappable).
    A shop's or lane's root collider is its whole footprint, queues included;
    footprints never overlap.
  Path-finding: props "walkable": true = the collider footprint (x, z) is
    floor; "obstacle": true = blocked. Market floor, entrance, plaza and the
    parking sidewalk are walkable and joined; counters, shelves, walls,
    plants and the office are obstacles. Queue places, employee stands and
    every point a customer walks to lie on floor, off obstacles.
  Components: props "role": "Name" or "components": ["A", "B"] name the
    components the registry attaches (engine/ComponentRegistry.h).
    Template-set values of the game go in props under their own names:
    shops "EmployeesGifted", "offetQueuePos"; lanes "offsetQueuePos";
    agents "speed"; the money feedback "_offset".
  Particle effects are empty objects with props "role": "ParticleEffect"
    and "effect": a name ("booster", "pay", "angry", "glow", "sparkle").
  Child names (direct children of the template root unless told):
    shop:     employee_1 .. employee_5 (stands; the figure is the first
              child), Customer_1 .. Customer_5 (queue heads), manager_pos,
              FX_BoosterCashier, indexLabel (the level badge), FX_LevelUp.
    checkout: cashier (stand, figure first child), startQueue,
              FX_BoosterCashier.
    building: one anchor per shop it holds, named by zone id ("FRUIT", ...),
              CHECKOUT1 .. CHECKOUT5, entrance, exit, openingView, office,
              generalManager, waitZone, checkoutWaitZone, pointsVIPGems,
              pointsVIPShops.
    parking:  CarSpawnPoint, CarDespawnPoint, EntryPath/entry_0, entry_1,
              ExitPath/exit_0, exit_1, VipPoint, VipClientPoint,
              UsageDisplayer (first text look = free slots),
              QueueSlots/queue_0 .. (front first, nothing else inside),
              lane_0 .. (role ParkingLane) with IN, OUT,
              walkway (role ParkingLaneWalkway, point_0 nearest the market)
              and slot_0 .. (role ParkingSlot) with IN, PARKED, OUT,
              WalkPoint. Lane i keeps its place and slot j's points at every
              later level.
  Looks: "plane" is horizontal (size x, z); "text" stands in the local
    x-y plane facing -z (towards the camera), size y is the letter height.
    Cars and customers face +z; employees and managers face -z (the shop
    front), since placed objects are never rotated.
"""

import json
import math
import os
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
OUT = os.path.join(ROOT, "assets", "templates")

# ---------------------------------------------------------------- layout --

MARKET_POSITION = (0.0, 0.0, 0.0)
PARKING_POSITION = (0.0, 0.0, -14.0)
ROAD_Z = -20.0  # world
ROAD_WIDTH = 3.6
# Camera pan bounds clamp the camera's own position, which stands behind
# (south of) and above the ground point it looks at.
CAMERA_PITCH_DEG = 50.0
CAMERA_DISTANCE = 40.0
CAMERA_LOOK_AREA = ((-12.0, -16.0), (12.0, 50.0))  # ground (x, z) corners

SHOPS = [
    # id, base, name on the sign, main, accent, floor, product shape, products
    ("FRUIT", "fruit", "FRUIT", "#43a047", "#ffeb3b", "#e8f5e9", "sphere",
     ["#e53935", "#fdd835", "#fb8c00", "#8e24aa", "#7cb342", "#2e7d32"]),
    ("BAKERY", "bakery", "BAKERY", "#a1662f", "#ffe0b2", "#fff3e0", "cylinder",
     ["#d7a35a", "#e0a040", "#f8bbd0", "#8d6e63", "#ff80ab", "#c68642"]),
    ("MEAT", "meat", "MEAT", "#c62828", "#ffffff", "#ffebee", "box",
     ["#e57373", "#d32f2f", "#f48fb1", "#8d3b3b", "#ffab91", "#b71c1c"]),
    ("FISH", "fish", "FISH", "#0277bd", "#b3e5fc", "#e1f5fe", "box",
     ["#90a4ae", "#ff8a65", "#4fc3f7", "#ffcc80", "#80cbc4", "#5c6bc0"]),
    ("CLOTHING", "clothing", "CLOTHING", "#8e24aa", "#f3e5f5", "#f3e5f5", "box",
     ["#ec407a", "#42a5f5", "#66bb6a", "#ffca28", "#ab47bc", "#26c6da"]),
    ("FRAGANCE", "fragance", "PERFUME", "#d81b60", "#fce4ec", "#fce4ec", "cylinder",
     ["#f06292", "#ba68c8", "#ffd54f", "#4dd0e1", "#aed581", "#ff8a80"]),
    ("ELECTRONICS", "electronics", "ELECTRONICS", "#37474f", "#00e5ff", "#eceff1", "box",
     ["#263238", "#546e7a", "#00bcd4", "#ff5722", "#cfd8dc", "#3f51b5"]),
    ("SMARTPHONE", "smartphone", "PHONES", "#1565c0", "#e3f2fd", "#e3f2fd", "box",
     ["#212121", "#eeeeee", "#ffd700", "#e91e63", "#4caf50", "#9c27b0"]),
    ("JEWEL", "jewel", "JEWELS", "#6a1b9a", "#ffd700", "#ede7f6", "sphere",
     ["#ffd700", "#e0e0e0", "#e91e63", "#00bcd4", "#4caf50", "#ffffff"]),
    ("CARS", "cars", "CARS", "#424242", "#ff5252", "#e0e0e0", "car",
     ["#f44336", "#2196f3", "#ffeb3b", "#4caf50", "#ffffff", "#212121"]),
    ("HOUSE", "house", "HOUSES", "#6d4c41", "#aed581", "#efebe9", "house",
     ["#ffcc80", "#90caf9", "#a5d6a7", "#ef9a9a", "#ce93d8", "#fff59d"]),
]
PRODUCTS_PER_SHOP = 6
CHECKOUT_TEMPLATES = 3
CHECKOUT_LANES = 5
PARKING_LANE_SLOTS = [[4], [6], [8], [8, 2], [8, 4], [8, 8]]  # per level, per lane
PARKING_QUEUE_PLACES = [3, 3, 4, 4, 5, 5]

# Shop (local to its anchor; the front with the queues faces -z).
SHOP_HALF_WIDTH = 3.4
SHOP_BACK = 2.6
SHOP_FRONT = -5.0
STAND_X = [-2.2, -1.1, 0.0, 1.1, 2.2]
STAND_Z = 1.05
QUEUE_HEAD_Z = -0.7
SHOP_QUEUE_STEP = -0.75
SHOP_QUEUE_PLACES = 6  # the catalogue lets a shop queue reach max_queue + 1
EMPLOYEES_GIFTED = 1

# Checkout lane (local; the till at z 0, the queue runs north).
LANE_HALF_WIDTH = 1.3
LANE_BACK = 5.8
LANE_FRONT = -1.6
LANE_QUEUE_X = -0.7
LANE_QUEUE_HEAD_Z = 0.2
LANE_QUEUE_STEP = -0.75  # places go north: startQueue - offsetQueuePos * k
LANE_QUEUE_PLACES = 8

# Market building (world = local, marketPosition at the origin).
LANE_ANCHORS = [(-3.2, 3.0), (3.2, 3.0), (-6.4, 3.0), (6.4, 3.0), (-9.6, 3.0)]
SHOP_ROW_Z = [15.8, 25.4, 35.0, 44.6]
SHOP_ANCHORS = {
    "FRUIT": (0.0, 0), "BAKERY": (-8.0, 0), "MEAT": (8.0, 0),
    "FISH": (0.0, 1), "CLOTHING": (-8.0, 1), "FRAGANCE": (8.0, 1),
    "ELECTRONICS": (0.0, 2), "SMARTPHONE": (-8.0, 2), "JEWEL": (8.0, 2),
    "CARS": (-4.0, 3), "HOUSE": (4.0, 3),
}
DOOR_HALF_WIDTH = 1.9
WALL = 0.4
WALL_HEIGHT = 1.0
PLAZA_SOUTH = -4.4
EXIT_POINT = (0.0, 0.0, -1.2)
# What a new game's camera first looks at: north of the entrance, so that the
# first shop and its sign stand clear of the top bar over the lot's front.
OPENING_VIEW = (0.0, 0.0, 2.5)
OFFICE_CENTER = (10.5, 5.2)
OFFICE_SIZE = (3.4, 4.4)

# Parking (local to parkingPosition).
LOT_TOP = 7.0  # north edge of the asphalt, world z -7
LANE_PITCH = 7.6
FIRST_AISLE_X = -3.8
SLOT_OFFSET = 2.5  # aisle centre to parked car centre
# Row to row. The camera sees a parked car's roof lean up the screen, so a
# row holds the car's width plus its height's lean and a strip of asphalt
# (the templates test checks every car against it).
SLOT_DEPTH = 2.1
WEST_DRIVE_X = -9.2
NORTH_AISLE_Z = LOT_TOP - 1.2
# The VIP car waits north of the aisle, clear of the first row's roofs.
VIP_SPOT_Z = LOT_TOP - 0.75
FIRST_ROW_Z = LOT_TOP - 2.95
SOUTH_AISLE_Z = LOT_TOP - 10.45
LOT_BOTTOM = LOT_TOP - 11.2
ROAD_LOCAL_Z = ROAD_Z - PARKING_POSITION[2]
SPAWN_X = -34.0
QUEUE_FIRST_X = -12.8
QUEUE_STEP_X = -2.6
SIDEWALK_DEPTH = 2.6

SKIN = ["#f1c27d", "#e0ac69", "#c68642", "#8d5524", "#ffdbac", "#a1665e"]

# --------------------------------------------------------------- helpers --


def num(value):
    value = round(float(value), 3)
    if value == 0:
        return 0
    if value == int(value):
        return int(value)
    return value


def vec(x, y, z):
    return [num(x), num(y), num(z)]


def look(shape, size, offset=(0, 0, 0), color="#ffffff", rotation=None, text=None):
    result = {"shape": shape, "size": vec(*size)}
    if any(offset):
        result["offset"] = vec(*offset)
    if rotation and any(rotation):
        result["rotation"] = vec(*rotation)
    result["color"] = color
    if text is not None:
        result["text"] = text
    return result


def box(size, offset, color, rotation=None):
    return look("box", size, offset, color, rotation)


def plane(width, depth, x, z, color, y=0.01):
    return look("plane", (width, 0, depth), (x, y, z), color)


def node(name, position=None, looks=None, children=None, props=None, collider=None, layer=None,
         active=True, include=None):
    result = {"name": name}
    if layer:
        result["layer"] = layer
    if not active:
        result["active"] = False
    if include:
        result["include"] = include
    if position and any(position):
        result["position"] = vec(*position)
    if looks:
        result["looks"] = looks
    if collider:
        result["collider"] = collider
    if props:
        result["props"] = props
    if children:
        result["children"] = children
    return result


def point(name, x, y, z, props=None):
    return node(name, (x, y, z), props=props)


def collider_rect(min_x, min_z, max_x, max_z, height=1.0, base=0.0):
    """A box collider over a ground rectangle, in the owner's local space."""
    return {"center": vec((min_x + max_x) / 2, base + height / 2, (min_z + max_z) / 2),
            "size": vec(max_x - min_x, height, max_z - min_z)}


def rect_node(name, min_x, min_z, max_x, max_z, flag, height=1.0, looks=None, children=None, props=None):
    """An object at the origin whose collider covers a ground rectangle."""
    all_props = {flag: True} if flag else {}
    all_props.update(props or {})
    return node(name, looks=looks, children=children, props=all_props or None,
                collider=collider_rect(min_x, min_z, max_x, max_z, height))


def effect(name, x, y, z, kind):
    return point(name, x, y, z, {"role": "ParticleEffect", "effect": kind})


def text_look(text, height, offset, color):
    return look("text", (len(text) * height * 0.6, height, 0), offset, color, text=text)


# --------------------------------------------------------------- figures --


def figure_looks(shirt, skin, trousers, hat=None, facing=1):
    """A standing figure facing +z (facing 1) or -z (facing -1)."""
    result = [
        look("cylinder", (0.32, 0.5, 0.32), (0, 0.25, 0), trousers),
        look("cylinder", (0.46, 0.55, 0.36), (0, 0.78, 0), shirt),
        look("sphere", (0.34, 0.34, 0.34), (0, 1.25, 0), skin),
        box((0.1, 0.06, 0.06), (0, 1.26, 0.17 * facing), "#3e2723"),
    ]
    if hat:
        result.append(look("cylinder", (0.36, 0.1, 0.36), (0, 1.44, 0), hat))
    return result


def employee_part():
    return node("employee", props={"role": "EmployeeController"}, children=[
        node("figure", looks=figure_looks("#ffffff", "#f1c27d", "#37474f", hat="#ffffff", facing=-1)
             + [box((0.48, 0.4, 0.05), (0, 0.75, -0.19), "#ff7043")]),
    ])


def manager_part():
    return node("manager", props={"role": "Manager"}, children=[
        node("figure", looks=figure_looks("#263238", "#e0ac69", "#212121", facing=-1)
             + [box((0.08, 0.35, 0.04), (0, 0.85, -0.19), "#c62828")]),
    ])


# ----------------------------------------------------------------- shops --


def shop_rect():
    return (-SHOP_HALF_WIDTH, SHOP_FRONT, SHOP_HALF_WIDTH, SHOP_BACK)


def product_item(shape, size, x, y, z, color):
    """Looks of one product on display, `y` the height it rests on."""
    if shape == "car":
        return [box((size * 1.0, size * 0.35, size * 0.5), (x, y + size * 0.25, z), color),
                box((size * 0.55, size * 0.25, size * 0.45), (x, y + size * 0.55, z), "#b3e5fc")]
    if shape == "house":
        return [box((size * 0.7, size * 0.5, size * 0.6), (x, y + size * 0.25, z), color),
                look("cone", (size * 0.9, size * 0.45, size * 0.8), (x, y + size * 0.72, z), "#8d3b3b")]
    if shape == "cylinder":
        return [look("cylinder", (size * 0.45, size, size * 0.45), (x, y + size / 2, z), color)]
    if shape == "sphere":
        return [look("sphere", (size * 0.7, size * 0.7, size * 0.7), (x, y + size * 0.35, z), color)]
    return [box((size * 0.8, size * 0.6, size * 0.5), (x, y + size * 0.3, z), color)]


def shop_template(shop, product):
    zone, base, sign, main, accent, floor, shape, palette = shop
    tiers = [1, 2, 2, 3, 3, 3][product - 1]
    sections = [3, 3, 4, 4, 5, 5][product - 1]
    colors = palette[:min(len(palette), product + 1)]
    shelf_height = 0.6 + 0.4 * tiers
    shelf_width = 6.6
    section_width = shelf_width / sections

    floor_looks = [plane(2 * SHOP_HALF_WIDTH, SHOP_BACK - SHOP_FRONT, 0, (SHOP_BACK + SHOP_FRONT) / 2, floor)]
    for x in STAND_X:
        floor_looks.append(plane(0.7, 4.6, x, -2.65, accent, y=0.015))
    floor_looks.append(plane(2 * SHOP_HALF_WIDTH, 0.12, 0, SHOP_FRONT + 0.06, main, y=0.02))

    shelf_looks = [box((shelf_width, shelf_height, 0.8), (0, shelf_height / 2, 2.1), main)]
    for tier in range(tiers):
        for j in range(sections):
            x = -shelf_width / 2 + section_width * (j + 0.5)
            crate = colors[(j + tier) % len(colors)]
            shelf_looks.append(box((section_width - 0.12, 0.3, 0.12), (x, 0.3 + 0.4 * tier, 1.66), crate))
    for j in range(sections):
        x = -shelf_width / 2 + section_width * (j + 0.5)
        for k, dx in enumerate((-0.22, 0.22)):
            shelf_looks += product_item(shape, 0.35, x + dx * section_width, shelf_height, 2.1,
                                        colors[(j * 2 + k) % len(colors)])

    counter_looks = [box((5.6, 0.8, 0.6), (0, 0.4, 0.2), main),
                     box((5.7, 0.1, 0.7), (0, 0.85, 0.2), accent)]
    if product >= 2:
        counter_looks += [box((0.4, 0.25, 0.3), (-2.5, 1.02, 0.25), "#455a64"),
                          box((0.3, 0.15, 0.04), (-2.5, 1.2, 0.1), "#80deea")]
    if product >= 4:
        for k, x in enumerate((1.9, 2.4)):
            counter_looks += product_item(shape, 0.3, x, 0.9, 0.2, colors[(k + 2) % len(colors)])
    if product >= 6:
        counter_looks.append(box((5.75, 0.04, 0.74), (0, 0.92, 0.2), "#ffd700"))

    children = [
        rect_node("floor", -SHOP_HALF_WIDTH, SHOP_FRONT, SHOP_HALF_WIDTH, SHOP_BACK, "walkable",
                  height=0.1, looks=floor_looks),
        node("shelves", looks=shelf_looks, props={"obstacle": True},
             collider=collider_rect(-3.3, 1.7, 3.3, 2.5, shelf_height)),
        node("counter", looks=counter_looks, props={"obstacle": True},
             collider=collider_rect(-2.8, -0.1, 2.8, 0.5, 0.9)),
    ]
    if product >= 3:
        for side, name in ((-1, "side_shelf_left"), (1, "side_shelf_right")):
            x = side * 3.15
            side_looks = [box((0.4, shelf_height * 0.8, 0.8), (x, shelf_height * 0.4, 1.3), main)]
            for tier in range(tiers):
                side_looks.append(box((0.12, 0.28, 0.7), (x - side * 0.22, 0.3 + 0.4 * tier, 1.3),
                                      colors[(tier + 1) % len(colors)]))
            children.append(node(name, looks=side_looks, props={"obstacle": True},
                                 collider=collider_rect(x - 0.2, 0.9, x + 0.2, 1.7, shelf_height * 0.8)))

    sign_y = shelf_height + 0.7
    sign_looks = [box((0.12, 0.7, 0.12), (-2.0, shelf_height + 0.35, 2.3), "#5d4037"),
                  box((0.12, 0.7, 0.12), (2.0, shelf_height + 0.35, 2.3), "#5d4037"),
                  box((4.4, 0.7, 0.14), (0, sign_y, 2.3), main),
                  box((4.5, 0.08, 0.16), (0, sign_y - 0.38, 2.3), accent),
                  text_look(sign, 0.42, (0, sign_y, 2.2), accent)]
    for k in range(6):
        stripe = main if k % 2 == 0 else accent
        sign_looks.append(box((1.1, 0.06, 0.7), (-2.75 + 1.1 * k, shelf_height + 0.2, 1.55), stripe,
                              rotation=(-20, 0, 0)))
    if product >= 5:
        for x in (-2.0, 2.0):
            sign_looks.append(look("cone", (0.2, 0.5, 0.2), (x, shelf_height + 0.95, 2.3), accent))
    if product >= 6:
        sign_looks.append(look("sphere", (0.45, 0.45, 0.45), (0, sign_y + 0.6, 2.3), "#ffd700"))
    children.append(node("sign", looks=sign_looks))
    # The shop's level; the game writes it, and room is made for three digits.
    children.append(node("indexLabel", (2.75, sign_y, 2.2),
                         looks=[look("sphere", (0.66, 0.44, 0.1), (0, 0, 0.02), "#ffd700"),
                                text_look("1", 0.3, (0, 0, -0.04), "#5d4037")]))
    children.append(effect("FX_LevelUp", 0, sign_y + 0.3, 2.0, "sparkle"))

    for i, x in enumerate(STAND_X):
        children.append(node("employee_%d" % (i + 1), (x, 0, STAND_Z), include="supermarket/parts/employee",
                             looks=[plane(0.8, 0.6, 0, 0, main, y=0.02)]))
    for i, x in enumerate(STAND_X):
        children.append(node("Customer_%d" % (i + 1), (x, 0, QUEUE_HEAD_Z),
                             looks=[plane(0.6, 0.12, 0, 0.3, main, y=0.02)]))
    children.append(node("manager_pos", (3.0, 0, -0.6), include="supermarket/parts/manager"))
    children.append(effect("FX_BoosterCashier", 0, 2.0, STAND_Z, "booster"))

    props = {"components": ["GeneratorModel", "SelectController"], "type": "ZONE", "zone": zone,
             "product": product, "EmployeesGifted": EMPLOYEES_GIFTED,
             "offetQueuePos": vec(0, 0, SHOP_QUEUE_STEP), "queuePlaces": SHOP_QUEUE_PLACES}
    return node("%s_%d" % (base, product), layer="Gameplay", props=props,
                collider=collider_rect(*shop_rect(), height=1.2), children=children)


# -------------------------------------------------------------- checkout --


def lane_rect():
    return (-LANE_HALF_WIDTH, LANE_FRONT, LANE_HALF_WIDTH, LANE_BACK)


def checkout_template(n):
    light = ["#90a4ae", "#42a5f5", "#ffd700"][n - 1]
    floor_looks = [plane(2 * LANE_HALF_WIDTH, LANE_BACK - LANE_FRONT, 0, (LANE_BACK + LANE_FRONT) / 2, "#eceff1"),
                   plane(1.1, LANE_BACK - LANE_FRONT, LANE_QUEUE_X, (LANE_BACK + LANE_FRONT) / 2, "#cfd8dc", y=0.015)]
    counter_looks = [box((0.55, 0.8, 2.4), (0.175, 0.4, 0.2), "#607d8b"),
                     box((0.45, 0.05, 2.0), (0.175, 0.83, 0.35), "#212121"),
                     box((0.4, 0.3, 0.4), (0.2, 1.0, -0.7), "#455a64"),
                     box((0.32, 0.2, 0.04), (0.2, 1.25, -0.9), "#80deea")]
    if n >= 2:
        counter_looks.append(box((0.3, 0.04, 0.3), (0.175, 0.87, -0.2), "#ef5350"))
    if n >= 3:
        counter_looks += [box((0.45, 0.5, 0.3), (0.175, 1.1, 1.2), "#8d6e63"),
                          box((0.57, 0.04, 2.42), (0.175, 0.81, 0.2), "#ffd700")]
    children = [
        rect_node("floor", *lane_rect(), "walkable", height=0.1, looks=floor_looks),
        node("counter", looks=counter_looks, props={"obstacle": True},
             collider=collider_rect(-0.1, -1.0, 0.45, 1.4, 0.9)),
        node("lamp", looks=[look("cylinder", (0.08, 1.8, 0.08), (1.15, 0.9, -1.3), "#78909c"),
                            look("sphere", (0.3, 0.3, 0.3), (1.15, 1.9, -1.3), light)],
             props={"obstacle": True}, collider=collider_rect(1.05, -1.4, 1.25, -1.2, 1.9)),
        node("cashier", (0.95, 0, 0.2), include="supermarket/parts/employee",
             props={"isCheckoutEmployee": True}, looks=[plane(0.6, 0.8, 0, 0, light, y=0.02)]),
        node("startQueue", (LANE_QUEUE_X, 0, LANE_QUEUE_HEAD_Z),
             looks=[plane(0.8, 0.1, 0, -0.3, "#ff7043", y=0.02)]),
        effect("FX_BoosterCashier", 0.95, 2.0, 0.2, "booster"),
    ]
    props = {"components": ["CheckoutModel", "SelectController"], "type": "CHECKOUT", "product": n,
             "offsetQueuePos": vec(0, 0, LANE_QUEUE_STEP), "queuePlaces": LANE_QUEUE_PLACES}
    return node("checkout_%d" % n, layer="Gameplay", props=props, collider=collider_rect(*lane_rect(), height=1.2),
                children=children)


# ---------------------------------------------------------------- market --


def held_shops(level):
    return [shop[0] for shop in SHOPS[:level]]


def shop_anchor(zone):
    x, row = SHOP_ANCHORS[zone]
    return (x, SHOP_ROW_Z[row])


def market_size(level):
    """Half width and depth of the interior (z from 0 to depth)."""
    rows = max(SHOP_ANCHORS[zone][1] for zone in held_shops(level))
    back = SHOP_ROW_Z[rows] + SHOP_BACK
    return 12.6 + 0.3 * (level - 1), back + 2.0 + 0.5 * (level - 1)


def plant(name, x, z):
    return node(name, (x, 0, z), props={"obstacle": True}, collider=collider_rect(-0.35, -0.35, 0.35, 0.35, 1.2),
                looks=[look("cylinder", (0.5, 0.45, 0.5), (0, 0.22, 0), "#8d6e63"),
                       look("sphere", (0.8, 0.8, 0.8), (0, 0.85, 0), "#388e3c")])


def market_template(level):
    hw, depth = market_size(level)
    outer = hw + WALL
    floor_looks = [plane(2 * hw, depth, 0, depth / 2, "#fafafa", y=0.0)]
    for k in range(int(depth // 4)):
        floor_looks.append(plane(2 * hw, 0.06, 0, 2.0 + 4.0 * k, "#eeeeee", y=0.005))
    floor_looks.append(plane(2 * DOOR_HALF_WIDTH, 9.0, 0, 4.5, "#fff8e1", y=0.005))

    wall_color, band = "#fffdf7", "#ff7043"

    def wall(name, min_x, min_z, max_x, max_z):
        w, d = max_x - min_x, max_z - min_z
        c = ((min_x + max_x) / 2, (min_z + max_z) / 2)
        return rect_node(name, min_x, min_z, max_x, max_z, "obstacle", height=WALL_HEIGHT, looks=[
            box((w, WALL_HEIGHT, d), (c[0], WALL_HEIGHT / 2, c[1]), wall_color),
            box((w + 0.02, 0.18, d + 0.02), (c[0], WALL_HEIGHT - 0.2, c[1]), band)])

    children = [
        rect_node("floor", -hw, 0, hw, depth, "walkable", height=0.1, looks=floor_looks),
        rect_node("plaza", -outer, PLAZA_SOUTH, outer, -WALL, "walkable", height=0.1, looks=[
            plane(2 * outer, -WALL - PLAZA_SOUTH, 0, (PLAZA_SOUTH - WALL) / 2, "#cfd8dc", y=0.0)]
            + [plane(0.5, -WALL - PLAZA_SOUTH, x, (PLAZA_SOUTH - WALL) / 2, "#f5f5f5", y=0.005)
               for x in (-1.5, -0.5, 0.5, 1.5)]),
        rect_node("entrance", -DOOR_HALF_WIDTH, -0.6, DOOR_HALF_WIDTH, 0.2, "walkable", height=0.1, looks=[
            plane(2 * DOOR_HALF_WIDTH, 0.9, 0, -0.2, "#8d6e63", y=0.02),
            box((0.15, 2.2, 0.5), (-DOOR_HALF_WIDTH - 0.1, 1.1, -0.2), "#90a4ae"),
            box((0.15, 2.2, 0.5), (DOOR_HALF_WIDTH + 0.1, 1.1, -0.2), "#90a4ae"),
            box((2 * DOOR_HALF_WIDTH + 0.4, 0.2, 0.5), (0, 2.3, -0.2), "#90a4ae")]),
        wall("wall_south_west", -outer, -WALL, -DOOR_HALF_WIDTH - 0.2, 0),
        wall("wall_south_east", DOOR_HALF_WIDTH + 0.2, -WALL, outer, 0),
        wall("wall_west", -outer, 0, -hw, depth + WALL),
        wall("wall_east", hw, 0, outer, depth + WALL),
        wall("wall_north", -hw, depth, hw, depth + WALL),
        node("sign", looks=[box((7.0, 1.1, 0.2), (0, 3.1, -0.3), "#ff7043"),
                            box((7.2, 0.12, 0.24), (0, 2.5, -0.3), "#ffd54f"),
                            text_look("SUPERMARKET", 0.7, (0, 3.1, -0.42), "#ffffff")]),
        point("exit", *EXIT_POINT),
        point("openingView", *OPENING_VIEW),
    ]
    for zone in held_shops(level):
        x, z = shop_anchor(zone)
        children.append(point(zone, x, 0, z))
    for i, (x, z) in enumerate(LANE_ANCHORS):
        children.append(point("CHECKOUT%d" % (i + 1), x, 0, z))

    ox, oz = OFFICE_CENTER
    sx, sz = OFFICE_SIZE
    children.append(node("office", (ox, 0, oz), layer="Gameplay",
                         props={"role": "SelectController", "type": "OFFICE", "obstacle": True},
                         collider=collider_rect(-sx / 2, -sz / 2, sx / 2, sz / 2, 1.2), looks=[
                             plane(sx, sz, 0, 0, "#d7ccc8", y=0.02),
                             box((sx, 0.9, 0.08), (0, 0.45, sz / 2 - 0.04), "#b3e5fc"),
                             box((0.08, 0.9, sz), (-sx / 2 + 0.04, 0.45, 0), "#b3e5fc"),
                             box((1.8, 0.75, 0.8), (0, 0.375, 0.4), "#6d4c41"),
                             box((0.5, 0.3, 0.05), (0, 0.9, 0.6), "#263238"),
                             look("cylinder", (0.5, 0.5, 0.5), (0, 0.25, 1.3), "#37474f"),
                             text_look("OFFICE", 0.35, (0, 1.3, -sz / 2), "#5d4037")]))
    children.append(point("generalManager", ox, 0, oz - sz / 2 - 0.8))
    children.append(node("waitZone", (0, 0, 0.7), props={"volume": True},
                         collider={"center": vec(0, 1, 0), "size": vec(2 * hw, 2, 1.4)}))
    children.append(node("checkoutWaitZone", (0, 0, 9.8), props={"volume": True},
                         collider={"center": vec(0, 1, 0), "size": vec(2 * hw, 2, 2.0)}))
    children.append(node("pointsVIPGems", children=[point("point_%d" % k, x, 0, -2.5)
                                                    for k, x in enumerate((-3.0, 0.0, 3.0))]))
    children.append(node("pointsVIPShops", children=[
        point("point_%d" % k, shop_anchor(zone)[0], 0, shop_anchor(zone)[1] + SHOP_FRONT - 0.6)
        for k, zone in enumerate(held_shops(level))]))

    plants = [(-hw + 0.5, 0.5), (hw - 0.5, 0.5), (-hw + 0.5, depth - 0.5), (hw - 0.5, depth - 0.5)]
    x = -hw + 4.5
    while x < hw - 4.0:
        plants.append((x, depth - 0.5))
        x += 4.0
    for k, (px, pz) in enumerate(plants):
        children.append(plant("plant_%d" % k, px, pz))

    props = {"role": "MarketVisualModel", "evolution": level - 1, "shops": held_shops(level)}
    return node("market_lvl_%d" % level, props=props, children=children)


# --------------------------------------------------------------- parking --


def aisle_x(lane):
    return FIRST_AISLE_X + LANE_PITCH * lane


def slot_local(j):
    """(x relative to the aisle, z) of slot j of a lane: pairs left/right, north to south."""
    side = -1 if j % 2 == 0 else 1
    return side * SLOT_OFFSET, FIRST_ROW_Z - SLOT_DEPTH * (j // 2), side


def parking_extent(level):
    lanes = len(PARKING_LANE_SLOTS[level - 1])
    east_drive = aisle_x(lanes - 1) + LANE_PITCH
    return WEST_DRIVE_X - 1.6, east_drive + 1.6, east_drive


def walkway_points(lane):
    ax = aisle_x(lane)
    return [(ax * 0.2, LOT_TOP + 2.4), (ax * 0.5, LOT_TOP + 1.6), (ax, LOT_TOP + 0.8)]


def parking_slot(j, ax):
    dx, z, side = slot_local(j)
    return node("slot_%d" % j, (dx, 0, z), props={"role": "ParkingSlot"}, looks=[
        plane(2.6, SLOT_DEPTH - 0.1, 0, 0, "#607d8b", y=0.012),
        box((2.6, 0.02, 0.08), (0, 0.015, -SLOT_DEPTH / 2), "#ffffff"),
        box((0.08, 0.02, SLOT_DEPTH), (side * 1.3, 0.015, 0), "#ffffff")], children=[
        point("IN", -dx, 0, 0),
        point("PARKED", 0, 0, 0),
        point("OUT", -dx, 0, -0.8),
        point("WalkPoint", -side * 1.6, 0, 0),
    ])


def parking_lane(lane, slots):
    ax = aisle_x(lane)
    walkway = [point("point_%d" % k, x - ax, 0, z) for k, (x, z) in enumerate(walkway_points(lane))]
    arrows = [box((0.12, 0.02, 0.8), (0, 0.015, z), "#ffeb3b") for z in (FIRST_ROW_Z + 0.8, SOUTH_AISLE_Z + 2.0)]
    children = [point("IN", 0, 0, NORTH_AISLE_Z), point("OUT", 0, 0, SOUTH_AISLE_Z),
                node("walkway", props={"role": "ParkingLaneWalkway"}, children=walkway)]
    children += [parking_slot(j, ax) for j in range(slots)]
    return node("lane_%d" % lane, (ax, 0, 0), props={"role": "ParkingLane"}, looks=arrows, children=children)


def parking_template(level):
    lane_slots = PARKING_LANE_SLOTS[level - 1]
    capacity = sum(lane_slots)
    west, east, east_drive = parking_extent(level)
    vip_spot = (aisle_x(len(lane_slots) - 1) + 2.0, VIP_SPOT_Z)
    vip_point = (vip_spot[0] + 3.6, vip_spot[1] + 2.2)
    lot_mid = ((west + east) / 2, (LOT_TOP + LOT_BOTTOM) / 2)
    walk_west, walk_east = west - 1.6, east + 1.6

    ground = [
        plane(east - west, LOT_TOP - LOT_BOTTOM, lot_mid[0], lot_mid[1], "#546e7a", y=0.005),
        plane(walk_east - walk_west, SIDEWALK_DEPTH, (walk_west + walk_east) / 2, LOT_TOP + SIDEWALK_DEPTH / 2,
              "#e0e0e0", y=0.005),
        box((walk_east - walk_west, 0.12, 0.2), ((walk_west + walk_east) / 2, 0.06, LOT_TOP + 0.1), "#9e9e9e"),
        plane(east_drive + 1.6 - vip_spot[0] + 1.4, 1.9, (vip_spot[0] - 1.4 + east_drive + 1.6) / 2, LOT_TOP + 0.85,
              "#607d8b", y=0.008),
        plane(2.6, 1.5, vip_spot[0], vip_spot[1], "#ffd54f", y=0.012),
        text_look("VIP", 0.5, (vip_spot[0], 0.3, vip_spot[1] - 0.8), "#ffd54f"),
    ]
    for x0 in range(int(west) - 1, int(east) + 1, 3):
        if west + 0.5 < x0 < east - 0.5:
            ground.append(box((1.4, 0.02, 0.12), (x0, 0.012, NORTH_AISLE_Z), "#eceff1"))
            ground.append(box((1.4, 0.02, 0.12), (x0, 0.012, SOUTH_AISLE_Z), "#eceff1"))

    queue = [point("queue_%d" % k, QUEUE_FIRST_X + QUEUE_STEP_X * k, 0, ROAD_LOCAL_Z,
                   props={"role": "ParkingQueueSlot"}) for k in range(PARKING_QUEUE_PLACES[level - 1])]
    # On the sidewalk, inside the opening view, so the free slots read at a glance.
    sign_x, sign_z = -6.8, LOT_TOP + 1.3
    children = [
        node("ground", looks=ground),
        rect_node("sidewalk", walk_west, LOT_TOP, walk_east, LOT_TOP + SIDEWALK_DEPTH, "walkable", height=0.1),
        point("CarSpawnPoint", SPAWN_X, 0, ROAD_LOCAL_Z),
        point("CarDespawnPoint", east_drive + 100, 0, ROAD_LOCAL_Z),
        node("EntryPath", children=[point("entry_0", WEST_DRIVE_X, 0, ROAD_LOCAL_Z),
                                    point("entry_1", WEST_DRIVE_X, 0, NORTH_AISLE_Z)]),
        node("ExitPath", children=[point("exit_0", east_drive, 0, SOUTH_AISLE_Z),
                                   point("exit_1", east_drive, 0, ROAD_LOCAL_Z)]),
        point("VipPoint", vip_point[0], 0, vip_point[1]),
        point("VipClientPoint", vip_spot[0], 0, LOT_TOP + 0.6),
        node("usage_sign", (sign_x, 0, sign_z), looks=[
            look("cylinder", (0.12, 2.0, 0.12), (0, 1.0, 0), "#78909c"),
            box((2.2, 1.3, 0.1), (0, 2.5, 0.05), "#1565c0"),
            text_look("P", 0.8, (-0.6, 2.5, -0.02), "#ffffff")]),
        node("UsageDisplayer", (sign_x + 0.35, 2.5, sign_z - 0.03), props={"role": "UsageDisplayer"},
             looks=[text_look(str(capacity), 0.8, (0, 0, 0), "#ffffff")]),
        node("QueueSlots", children=queue),
    ]
    children += [parking_lane(i, slots) for i, slots in enumerate(lane_slots)]
    props = {"components": ["ParkingVisualModel", "SelectController"], "type": "PARKING", "zone": "PARKING",
             "level": level, "capacity": capacity}
    return node("parking_%d" % level, layer="Gameplay", props=props,
                collider=collider_rect(west, LOT_BOTTOM, east, LOT_TOP, 0.3), children=children)


# ---------------------------------------------------------------- agents --


def wheel_looks(half_width, half_length, radius=0.22):
    return [look("cylinder", (radius * 2, 0.16, radius * 2), (sx * half_width, radius, sz * half_length), "#212121",
                 rotation=(0, 0, 90)) for sx in (-1, 1) for sz in (-1, 1)]


def car_body(kind, color):
    glass = "#b3e5fc"
    if kind == "sedan":
        return [box((1.0, 0.42, 2.2), (0, 0.43, 0), color), box((0.84, 0.34, 1.1), (0, 0.81, -0.1), glass),
                box((0.86, 0.06, 1.0), (0, 1.0, -0.1), color)]
    if kind == "hatch":
        return [box((1.0, 0.46, 2.0), (0, 0.45, 0), color), box((0.84, 0.36, 1.2), (0, 0.86, -0.3), glass),
                box((0.86, 0.06, 1.1), (0, 1.06, -0.3), color)]
    if kind == "van":
        return [box((1.04, 0.82, 2.3), (0, 0.63, -0.05), color), box((0.9, 0.32, 0.3), (0, 0.86, 1.0), glass)]
    return [box((1.0, 0.42, 2.3), (0, 0.43, 0), color), box((0.84, 0.36, 0.8), (0, 0.82, 0.35), glass),
            box((1.0, 0.2, 1.0), (0, 0.74, -0.6), "#5d4037")]


def car_template():
    variants = [("sedan", "#e53935"), ("hatch", "#1e88e5"), ("van", "#fdd835"), ("pickup", "#43a047"),
                ("sedan", "#fb8c00"), ("hatch", "#8e24aa")]
    bodies = [node("body_%d" % (k + 1), looks=car_body(kind, color), active=False)
              for k, (kind, color) in enumerate(variants)]
    props = {"components": ["CarController", "CarMovementView"], "speed": 7.0,
             "peopleTemplate": "supermarket/customer"}
    return node("car", props=props, children=[
        node("body", looks=car_body(*variants[0])),
        node("wheels", looks=wheel_looks(0.47, 0.72)),
        node("bodyCarList", children=bodies),
    ])


def car_vip_template():
    gold = "#ffc107"
    looks = [box((1.2, 0.45, 3.0), (0, 0.45, 0), "#212121"), box((1.05, 0.38, 1.6), (0, 0.86, -0.1), "#4fc3f7"),
             box((1.06, 0.06, 1.5), (0, 1.07, -0.1), "#212121"), box((1.22, 0.06, 3.02), (0, 0.5, 0), gold),
             look("cone", (0.3, 0.3, 0.3), (0, 1.25, -0.1), gold)]
    return node("car_vip", layer="Gameplay",
                props={"components": ["CarVipController", "CarVipMovement", "CarVipAnimator"], "speed": 7.0},
                collider={"center": vec(0, 0.6, 0), "size": vec(1.4, 1.2, 3.2)}, children=[
                    node("body", looks=looks),
                    node("wheels", looks=wheel_looks(0.56, 1.0)),
                    effect("FX_Glow", 0, 1.4, 0, "glow"),
                ])


def customer_template():
    shirts = ["#e53935", "#1e88e5", "#43a047", "#fdd835", "#8e24aa", "#00acc1"]
    trousers = ["#37474f", "#5d4037", "#283593", "#424242", "#1b5e20", "#4e342e"]
    hats = [None, "#ff7043", None, "#3949ab", None, "#6d4c41"]
    variants = [node("look_%d" % (k + 1), looks=figure_looks(shirts[k], SKIN[k], trousers[k], hats[k]), active=False)
                for k in range(len(shirts))]
    return node("customer", props={"components": ["PeopleController", "PeopleView"], "speed": 4.0},
                children=[node("peopleMesh", children=variants),
                          effect("FX_Pay", 0, 1.6, 0, "pay"),
                          effect("FX_Angry", 0, 1.7, 0, "angry")])


def money_feedback_template():
    return node("money_feedback", props={"role": "MoneyFeedback", "_offset": vec(0, 1.6, 0)}, children=[
        node("label", looks=[text_look("0", 0.5, (0, 0, 0), "#ffd60000")]),  # fades in as it rises
    ])


# ------------------------------------------------------------ decoration --


def tree(name, x, z, kind):
    if kind == 0:
        crown = look("sphere", (2.0, 2.0, 2.0), (0, 2.2, 0), "#43a047")
    else:
        crown = look("cone", (1.8, 2.6, 1.8), (0, 2.4, 0), "#2e7d32")
    return node(name, (x, 0, z), looks=[look("cylinder", (0.35, 1.4, 0.35), (0, 0.7, 0), "#795548"), crown])


def decoration_template():
    road_south, road_north = ROAD_Z - ROAD_WIDTH / 2, ROAD_Z + ROAD_WIDTH / 2
    road = [plane(300, ROAD_WIDTH, 0, ROAD_Z, "#455a64", y=0.0),
            plane(300, 1.4, 0, road_south - 0.7, "#bdbdbd", y=0.0)]
    for x in range(-60, 61, 4):
        road.append(box((2.0, 0.02, 0.12), (x, 0.01, ROAD_Z), "#fafafa"))
    trees = []
    k = 0
    for z in range(-12, 75, 7):
        for x in (-22, -28, -34, 22, 28, 34):
            trees.append(tree("tree_%d" % k, x + (z % 3) * 0.7, z, k % 2))
            k += 1
    for x in range(-40, 41, 8):
        trees.append(tree("tree_%d" % k, x + 1.5, road_south - 5.0 - (x % 3), k % 2))
        k += 1
    for x in range(-16, 17, 8):
        trees.append(tree("tree_%d" % k, x, 62.0, k % 2))
        k += 1
    lamps = [node("lamp_%d" % i, (x, 0, road_south - 0.8), looks=[
        look("cylinder", (0.12, 3.0, 0.12), (0, 1.5, 0), "#78909c"),
        box((0.7, 0.12, 0.3), (0, 3.0, 0.25), "#cfd8dc")]) for i, x in enumerate(range(-30, 31, 12))]
    houses = [node("house_%d" % i, (x, 0, road_south - 12.0), looks=[
        box((5.0, 3.0, 4.0), (0, 1.5, 0), color), look("cone", (6.0, 2.0, 5.0), (0, 4.0, 0), "#8d3b3b")])
        for i, (x, color) in enumerate([(-30, "#ffe0b2"), (-14, "#c5e1a5"), (2, "#b3e5fc"), (18, "#f8bbd0")])]

    pitch = math.radians(CAMERA_PITCH_DEG)
    offset = (0.0, CAMERA_DISTANCE * math.sin(pitch), -CAMERA_DISTANCE * math.cos(pitch))
    (lx1, lz1), (lx2, lz2) = CAMERA_LOOK_AREA
    bounds = [point("cameraBound1", lx1 + offset[0], offset[1], lz1 + offset[2], {"lookAt": vec(lx1, 0, lz1)}),
              point("cameraBound2", lx2 + offset[0], offset[1], lz2 + offset[2], {"lookAt": vec(lx2, 0, lz2)})]
    props = {"marketPosition": vec(*MARKET_POSITION), "parkingPosition": vec(*PARKING_POSITION),
             "cameraOffset": vec(*offset)}
    return node("MarketView", props=props, children=[
        node("ground", looks=[plane(200, 180, 0, 20, "#8bc34a", y=-0.02)]),
        node("road", looks=road, collider=collider_rect(-150, road_south, 150, road_north, 0.1)),
        node("trees", children=trees),
        node("lamps", children=lamps),
        node("houses", children=houses),
    ] + bounds)


# ---------------------------------------------------------------- output --


def format_node(value, depth=0):
    """JSON with one child (and one look) a line, so diffs stay readable."""
    pad = "  " * (depth + 1)
    parts = []
    for key, item in value.items():
        if key in ("children", "looks") and item:
            inner = ",\n".join(pad + "  " + (format_node(x, depth + 1) if key == "children"
                                             else json.dumps(x, separators=(",", ":"))) for x in item)
            parts.append('"%s": [\n%s\n%s]' % (key, inner, pad))
        else:
            parts.append("%s: %s" % (json.dumps(key), json.dumps(item, separators=(",", ":"))))
    return "{" + ", ".join(parts) + "}"


def all_templates():
    files = {
        "supermarket/parts/employee": employee_part(),
        "supermarket/parts/manager": manager_part(),
        "supermarket/car": car_template(),
        "supermarket/car_vip": car_vip_template(),
        "supermarket/customer": customer_template(),
        "supermarket/money_feedback": money_feedback_template(),
        "MarketView": decoration_template(),
    }
    for shop in SHOPS:
        for product in range(1, PRODUCTS_PER_SHOP + 1):
            files["supermarket/%s_%d" % (shop[1], product)] = shop_template(shop, product)
    for n in range(1, CHECKOUT_TEMPLATES + 1):
        files["supermarket/checkout_%d" % n] = checkout_template(n)
    for level in range(1, len(PARKING_LANE_SLOTS) + 1):
        files["supermarket/parking_%d" % level] = parking_template(level)
    for level in range(1, len(SHOPS) + 1):
        files["supermarket/market/market_lvl_%d" % level] = market_template(level)
    return files


def main(argv):
    check = "--check" in argv[1:]
    stale = []
    for path, template in sorted(all_templates().items()):
        text = format_node(template) + "\n"
        file = os.path.join(OUT, path + ".json")
        old = None
        if os.path.exists(file):
            with open(file, encoding="utf-8") as f:
                old = f.read()
        if old == text:
            continue
        stale.append(path)
        if not check:
            os.makedirs(os.path.dirname(file), exist_ok=True)
            with open(file, "w", encoding="utf-8") as f:
                f.write(text)
    if check and stale:
        print("templates out of date (run scripts/generate_templates.py): " + ", ".join(stale))
        return 1
    print("%d template(s) %s" % (len(stale), "differ" if check else "written"))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
