/*
 * Supplies the input setup as text fixed at compile time, which the PMInputActions constructor
 * hands to its base class together with the map name and the list of action names. Names are what
 * tie the parts together: a binding points to its action by name, and its group matches the
 * binding group of the control scheme. From there on the code works with positions in
 * kActionNames. A press of the left d-pad button, for instance, is bound to ColorGrading, which is
 * index 8 there and ends in OnColorGrading.
 */
#pragma once
// The action asset of photo mode's gamepad control: one map, "PhotoMode", with its twelve actions
// and one binding each, and the "Gamepad" control scheme, in the input system's action-asset JSON
// form. The two stick actions pass every change through, the return to 0 included, which is what
// stops the camera when the stick is let go.
#include <string_view>

// Renaming an action means changing its entry, the "action" of its binding and its name in
// kActionNames together. The ten button actions carry the "Press" interaction on their bindings;
// the two stick axes carry none. All ids in the text differ, so an entry made by copying needs new
// ones. The raw literal keeps the quotes unescaped and ends at the first closing parenthesis
// followed by the json delimiter and a quote. JSON has no comments, so notes belong out here. The
// view points at a literal, which lives as long as the program, so it can be kept without copying.
inline constexpr std::string_view kPhotoModeActionsAsset = R"json({
    "name": "PMInputActions",
    "maps": [
        {
            "name": "PhotoMode",
            "id": "7abd0dd5-e53b-41ee-8260-74612652ae06",
            "actions": [
                {
                    "name": "Shoot",
                    "type": "Button",
                    "id": "971adf45-7291-412f-91d4-1d68dc5c8752",
                    "expectedControlType": "",
                    "processors": "",
                    "interactions": "",
                    "initialStateCheck": false
                },
                {
                    "name": "RotateHorizontal",
                    "type": "PassThrough",
                    "id": "eccb320e-9f20-4878-915a-b1931ccca86d",
                    "expectedControlType": "Axis",
                    "processors": "",
                    "interactions": "",
                    "initialStateCheck": false
                },
                {
                    "name": "RotateVertical",
                    "type": "PassThrough",
                    "id": "caf28ca0-8e93-4d05-ad7d-f9d339dc5c4a",
                    "expectedControlType": "Axis",
                    "processors": "",
                    "interactions": "",
                    "initialStateCheck": false
                },
                {
                    "name": "NextMode",
                    "type": "Button",
                    "id": "f6d9d774-7aaf-4436-8844-04573556f6fd",
                    "expectedControlType": "",
                    "processors": "",
                    "interactions": "",
                    "initialStateCheck": false
                },
                {
                    "name": "PrevMode",
                    "type": "Button",
                    "id": "26b02d39-2e9c-485f-96dc-35d7cf76b697",
                    "expectedControlType": "",
                    "processors": "",
                    "interactions": "",
                    "initialStateCheck": false
                },
                {
                    "name": "Back",
                    "type": "Button",
                    "id": "86ce3cf8-80d8-469a-a8f6-16cae635a5e4",
                    "expectedControlType": "",
                    "processors": "",
                    "interactions": "",
                    "initialStateCheck": false
                },
                {
                    "name": "Effects",
                    "type": "Button",
                    "id": "18889e68-f89c-4d53-a19c-74ee1dcab613",
                    "expectedControlType": "",
                    "processors": "",
                    "interactions": "",
                    "initialStateCheck": false
                },
                {
                    "name": "View",
                    "type": "Button",
                    "id": "fef3f876-d3e6-4621-b276-06bc175666ed",
                    "expectedControlType": "",
                    "processors": "",
                    "interactions": "",
                    "initialStateCheck": false
                },
                {
                    "name": "ColorGrading",
                    "type": "Button",
                    "id": "12bfb1e0-461d-4e6b-a2b2-0c1921d308ca",
                    "expectedControlType": "",
                    "processors": "",
                    "interactions": "",
                    "initialStateCheck": false
                },
                {
                    "name": "Blur",
                    "type": "Button",
                    "id": "e7fc6b67-184c-4f1a-9ae2-44a6ff911ada",
                    "expectedControlType": "",
                    "processors": "",
                    "interactions": "",
                    "initialStateCheck": false
                },
                {
                    "name": "Vignette",
                    "type": "Button",
                    "id": "e3f98cae-8893-496d-92ed-5ee4aaaa78ef",
                    "expectedControlType": "",
                    "processors": "",
                    "interactions": "",
                    "initialStateCheck": false
                },
                {
                    "name": "Grain",
                    "type": "Button",
                    "id": "dd5b313f-3869-4246-9f99-9ec9c966a009",
                    "expectedControlType": "",
                    "processors": "",
                    "interactions": "",
                    "initialStateCheck": false
                }
            ],
            "bindings": [
                {
                    "name": "",
                    "id": "2babef59-7e78-4a31-a359-3b0faeb38154",
                    "path": "<Gamepad>/buttonSouth",
                    "interactions": "Press",
                    "processors": "",
                    "groups": "Gamepad",
                    "action": "Shoot",
                    "isComposite": false,
                    "isPartOfComposite": false
                },
                {
                    "name": "",
                    "id": "b133847f-0916-4eb1-b4b0-5cef289e65a2",
                    "path": "<Gamepad>/leftStick/x",
                    "interactions": "",
                    "processors": "",
                    "groups": "Gamepad",
                    "action": "RotateHorizontal",
                    "isComposite": false,
                    "isPartOfComposite": false
                },
                {
                    "name": "",
                    "id": "514ab1b5-b57c-4c7e-9567-e39175103dae",
                    "path": "<Gamepad>/leftStick/y",
                    "interactions": "",
                    "processors": "",
                    "groups": "Gamepad",
                    "action": "RotateVertical",
                    "isComposite": false,
                    "isPartOfComposite": false
                },
                {
                    "name": "",
                    "id": "91485aba-6c94-46f1-95ea-53fb0fd62ce4",
                    "path": "<Gamepad>/rightShoulder",
                    "interactions": "Press",
                    "processors": "",
                    "groups": "Gamepad",
                    "action": "NextMode",
                    "isComposite": false,
                    "isPartOfComposite": false
                },
                {
                    "name": "",
                    "id": "98581be1-4b54-4f04-9f8b-a16da2ace81a",
                    "path": "<Gamepad>/leftShoulder",
                    "interactions": "Press",
                    "processors": "",
                    "groups": "Gamepad",
                    "action": "PrevMode",
                    "isComposite": false,
                    "isPartOfComposite": false
                },
                {
                    "name": "",
                    "id": "d1ac0728-d27d-4eb2-a290-41438a8973b7",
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
                    "id": "7d1e8ced-4fe6-4d62-aa3a-3b10ee878c6c",
                    "path": "<Gamepad>/buttonWest",
                    "interactions": "Press",
                    "processors": "",
                    "groups": "Gamepad",
                    "action": "Effects",
                    "isComposite": false,
                    "isPartOfComposite": false
                },
                {
                    "name": "",
                    "id": "66fb2bbb-784c-462a-b44e-c9dc0b806cb9",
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
                    "id": "f97f869f-e1bf-4666-8122-dc42133f9e49",
                    "path": "<Gamepad>/dpad/left",
                    "interactions": "Press",
                    "processors": "",
                    "groups": "Gamepad",
                    "action": "ColorGrading",
                    "isComposite": false,
                    "isPartOfComposite": false
                },
                {
                    "name": "",
                    "id": "fc80a1fa-709f-4214-b5a8-bf874a7c3311",
                    "path": "<Gamepad>/dpad/up",
                    "interactions": "Press",
                    "processors": "",
                    "groups": "Gamepad",
                    "action": "Blur",
                    "isComposite": false,
                    "isPartOfComposite": false
                },
                {
                    "name": "",
                    "id": "f0f87df1-0799-4435-834a-c0d2028dca0e",
                    "path": "<Gamepad>/dpad/right",
                    "interactions": "Press",
                    "processors": "",
                    "groups": "Gamepad",
                    "action": "Vignette",
                    "isComposite": false,
                    "isPartOfComposite": false
                },
                {
                    "name": "",
                    "id": "ac5a7050-a5a7-4c96-bd6c-f314c7341aa4",
                    "path": "<Gamepad>/dpad/down",
                    "interactions": "Press",
                    "processors": "",
                    "groups": "Gamepad",
                    "action": "Grain",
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
