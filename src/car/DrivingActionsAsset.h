/*
 * Holds the whole input layout as text compiled into the program, so no asset file has to be
 * loaded at run time. `IngameInputActions` hands this text to its base class together with the map
 * name "Driving" and its list of action names. Within the text, a binding finds its action through
 * the "action" name, and its "groups" entry ties it to the control scheme with the same
 * "bindingGroup". Renaming an action therefore means changing its entry, its binding and the name
 * list in `IngameInputActions` together.
 */
#pragma once
// The action asset of the run's gamepad input: one map, "Driving", with its fourteen actions and
// one binding each, and the "Gamepad" control scheme, in the input system's action-asset JSON form.
#include <string_view>

// Several controls feed two actions at once: the south button drives Drift and Confirm, the east
// button Brake and Back, and each trigger has both a steering action and a matching press action.
// Changing one path leaves its partner on the old control. The two arrow-key bindings have an
// empty group, so they are not part of the "Gamepad" scheme. Everything between the raw string
// delimiters is part of the JSON, so no C++ comment can go inside. The view points at a string
// literal, which lives as long as the program.
inline constexpr std::string_view kDrivingActionsAsset = R"json({
    "name": "IngameInputActions",
    "maps": [
        {
            "name": "Driving",
            "id": "505ccfaf-7f24-4b0c-b324-6b30a1fe6e60",
            "actions": [
                {
                    "name": "LeftStick",
                    "type": "PassThrough",
                    "id": "ef1a1e6d-f9f6-42bf-b108-31a3484d3e0d",
                    "expectedControlType": "Axis",
                    "processors": "",
                    "interactions": "",
                    "initialStateCheck": false
                },
                {
                    "name": "Brake",
                    "type": "PassThrough",
                    "id": "cfda6d0c-7ebf-4e82-bafc-ffed6b9d09b7",
                    "expectedControlType": "Analog",
                    "processors": "",
                    "interactions": "",
                    "initialStateCheck": false
                },
                {
                    "name": "Drift",
                    "type": "PassThrough",
                    "id": "d30b9525-a07b-4089-8ff9-ea04259b3793",
                    "expectedControlType": "Analog",
                    "processors": "",
                    "interactions": "",
                    "initialStateCheck": false
                },
                {
                    "name": "LeftSteer",
                    "type": "PassThrough",
                    "id": "7745b0de-c4cc-4e8d-afce-143a4b30d2c2",
                    "expectedControlType": "Analog",
                    "processors": "",
                    "interactions": "",
                    "initialStateCheck": false
                },
                {
                    "name": "RightSteer",
                    "type": "PassThrough",
                    "id": "8efb4b06-031a-4217-ad3f-c68b2917bf96",
                    "expectedControlType": "Analog",
                    "processors": "",
                    "interactions": "",
                    "initialStateCheck": false
                },
                {
                    "name": "Confirm",
                    "type": "Button",
                    "id": "e50dc91a-a5a4-4cdf-b36f-d6f5cde40dcc",
                    "expectedControlType": "",
                    "processors": "",
                    "interactions": "",
                    "initialStateCheck": false
                },
                {
                    "name": "Back",
                    "type": "Button",
                    "id": "99c4061e-2812-423c-be29-340a22298648",
                    "expectedControlType": "",
                    "processors": "",
                    "interactions": "",
                    "initialStateCheck": false
                },
                {
                    "name": "Reset",
                    "type": "Button",
                    "id": "a95e5d51-7922-48ac-baa5-d8ef79a01808",
                    "expectedControlType": "",
                    "processors": "",
                    "interactions": "",
                    "initialStateCheck": false
                },
                {
                    "name": "View",
                    "type": "Button",
                    "id": "e11dc0cd-a28d-463e-a02e-9ee4689576eb",
                    "expectedControlType": "",
                    "processors": "",
                    "interactions": "",
                    "initialStateCheck": false
                },
                {
                    "name": "Options",
                    "type": "Button",
                    "id": "6fb85e79-f097-495b-935a-832548d7bb26",
                    "expectedControlType": "",
                    "processors": "",
                    "interactions": "",
                    "initialStateCheck": false
                },
                {
                    "name": "KBLeftSteer",
                    "type": "Value",
                    "id": "2394ea5a-f508-461d-a719-a9dfcbae1b92",
                    "expectedControlType": "Button",
                    "processors": "",
                    "interactions": "",
                    "initialStateCheck": true
                },
                {
                    "name": "KBRightSteer",
                    "type": "Value",
                    "id": "9fd2ff52-2ca3-4e9e-8df1-2c9306b85af8",
                    "expectedControlType": "Button",
                    "processors": "",
                    "interactions": "",
                    "initialStateCheck": true
                },
                {
                    "name": "LeftSteerPress",
                    "type": "Button",
                    "id": "4cc605cf-3e5a-42bc-9ae6-efad2c303cd7",
                    "expectedControlType": "Button",
                    "processors": "",
                    "interactions": "",
                    "initialStateCheck": false
                },
                {
                    "name": "RightSteerPress",
                    "type": "Button",
                    "id": "14fe8d01-6adb-438c-bb3d-93144e7f290e",
                    "expectedControlType": "Button",
                    "processors": "",
                    "interactions": "",
                    "initialStateCheck": false
                }
            ],
            "bindings": [
                {
                    "name": "",
                    "id": "77dde3b0-8340-403b-bbb5-9cb5058e79c9",
                    "path": "<Gamepad>/leftStick/x",
                    "interactions": "",
                    "processors": "",
                    "groups": "Gamepad",
                    "action": "LeftStick",
                    "isComposite": false,
                    "isPartOfComposite": false
                },
                {
                    "name": "",
                    "id": "d4e59012-dd03-47e9-a64d-b2e308f960e7",
                    "path": "<Gamepad>/buttonEast",
                    "interactions": "",
                    "processors": "",
                    "groups": "Gamepad",
                    "action": "Brake",
                    "isComposite": false,
                    "isPartOfComposite": false
                },
                {
                    "name": "",
                    "id": "c3120311-29d1-4a33-9059-2cca716e3459",
                    "path": "<Gamepad>/buttonSouth",
                    "interactions": "",
                    "processors": "",
                    "groups": "Gamepad",
                    "action": "Drift",
                    "isComposite": false,
                    "isPartOfComposite": false
                },
                {
                    "name": "",
                    "id": "dd0a0e1a-0cd1-4dc0-b7af-fa12c6067a29",
                    "path": "<Gamepad>/leftTrigger",
                    "interactions": "",
                    "processors": "",
                    "groups": "Gamepad",
                    "action": "LeftSteer",
                    "isComposite": false,
                    "isPartOfComposite": false
                },
                {
                    "name": "",
                    "id": "1dc4f6b5-a3ff-4ef9-b024-b1bad5981c7d",
                    "path": "<Gamepad>/rightTrigger",
                    "interactions": "",
                    "processors": "",
                    "groups": "Gamepad",
                    "action": "RightSteer",
                    "isComposite": false,
                    "isPartOfComposite": false
                },
                {
                    "name": "",
                    "id": "c17a16ac-cb5f-40e0-825e-31691a3acfec",
                    "path": "<Gamepad>/buttonSouth",
                    "interactions": "Press",
                    "processors": "",
                    "groups": "Gamepad",
                    "action": "Confirm",
                    "isComposite": false,
                    "isPartOfComposite": false
                },
                {
                    "name": "",
                    "id": "f0a21e04-98bc-4018-81be-e4eca7dc11ff",
                    "path": "<Gamepad>/buttonEast",
                    "interactions": "Press",
                    "processors": "",
                    "groups": "Gamepad",
                    "action": "Back",
                    "isComposite": false,
                    "isPartOfComposite": false
                },
                {
                    "name": "",
                    "id": "f0d0947c-1ad0-46d6-b9c7-e46468a2a7de",
                    "path": "<Gamepad>/buttonWest",
                    "interactions": "Press",
                    "processors": "",
                    "groups": "Gamepad",
                    "action": "Reset",
                    "isComposite": false,
                    "isPartOfComposite": false
                },
                {
                    "name": "",
                    "id": "ff2c09c3-f047-45f7-a99f-f48ac359fca6",
                    "path": "<Gamepad>/buttonNorth",
                    "interactions": "Press",
                    "processors": "",
                    "groups": "Gamepad",
                    "action": "View",
                    "isComposite": false,
                    "isPartOfComposite": false
                },
                {
                    "name": "",
                    "id": "fd09787e-f007-4744-87ac-9adf8be51103",
                    "path": "<Gamepad>/start",
                    "interactions": "Press",
                    "processors": "",
                    "groups": "Gamepad",
                    "action": "Options",
                    "isComposite": false,
                    "isPartOfComposite": false
                },
                {
                    "name": "",
                    "id": "b37000df-a7d2-418e-bc5e-eb9d4b861e82",
                    "path": "<Keyboard>/leftArrow",
                    "interactions": "",
                    "processors": "",
                    "groups": "",
                    "action": "KBLeftSteer",
                    "isComposite": false,
                    "isPartOfComposite": false
                },
                {
                    "name": "",
                    "id": "db5fd0a0-8ebc-4baf-be2d-bc5f117be686",
                    "path": "<Keyboard>/rightArrow",
                    "interactions": "",
                    "processors": "",
                    "groups": "",
                    "action": "KBRightSteer",
                    "isComposite": false,
                    "isPartOfComposite": false
                },
                {
                    "name": "",
                    "id": "0426c790-33ca-4780-a92e-7e405c20c08a",
                    "path": "<Gamepad>/leftTrigger",
                    "interactions": "Press(behavior=2)",
                    "processors": "",
                    "groups": "Gamepad",
                    "action": "LeftSteerPress",
                    "isComposite": false,
                    "isPartOfComposite": false
                },
                {
                    "name": "",
                    "id": "038ad0b5-3c2d-430b-9cda-75a7490cfab6",
                    "path": "<Gamepad>/rightTrigger",
                    "interactions": "Press(behavior=2)",
                    "processors": "",
                    "groups": "Gamepad",
                    "action": "RightSteerPress",
                    "isComposite": false,
                    "isPartOfComposite": false
                }
            ]
        }
    ],
    "controlSchemes": [
        {
            "name": "Gamepad",
            "bindingGroup": "Gamepad",
            "devices": [
                {
                    "devicePath": "<Gamepad>",
                    "isOptional": false,
                    "isOR": false
                }
            ]
        }
    ]
})json";
