/*
 * Supplies the menu's input description as text compiled into the program, so no separate file has
 * to be loaded. Thirteen of the actions are buttons, which MainMenuController connects to one
 * handler each; Scrolling is a pass-through axis whose value the controller stores and applies
 * every frame. Twelve of the button names also serve as keys in MainMenuController::RulesOf, so a
 * rename here has to be carried over there.
 */
#pragma once
// The action asset of the menu's gamepad navigation: one map, "MenuActions", with its fourteen
// actions bound to the gamepad only, and the "Gamepad" control scheme, in the input system's
// action-asset JSON form. The keyboard's Escape key is read by the router itself.
#include <string_view>

// Bindings refer to their action by name and to the control scheme by the group "Gamepad", so
// those strings must agree within the text. Each arrow action has two bindings, the left stick and
// the d-pad. The left stick's vertical axis also drives Scrolling, so one upward push can raise
// both UArrow and a scroll value; the d-pad raises the arrow alone. The raw string ends only at
// its json delimiter, so quotes need no escaping, and the line break at its start is plain JSON
// whitespace. JSON has no comments, so notes must stay outside the literal.
inline constexpr std::string_view kMenuActionsAsset = R"json(
{
    "name": "MenuInputActions",
    "maps": [
        {
            "name": "MenuActions",
            "id": "66836886-a260-4d0b-bb45-145c1a81682c",
            "actions": [
                {
                    "name": "Confirm",
                    "type": "Button",
                    "id": "ca02135e-92b1-43f2-8ede-0d7ac3baea9e",
                    "expectedControlType": "",
                    "processors": "",
                    "interactions": "",
                    "initialStateCheck": false
                },
                {
                    "name": "Back",
                    "type": "Button",
                    "id": "7f26144b-9828-4fcd-99a5-4a7bb1fee08f",
                    "expectedControlType": "",
                    "processors": "",
                    "interactions": "",
                    "initialStateCheck": false
                },
                {
                    "name": "Reset",
                    "type": "Button",
                    "id": "451abd81-f1d6-4ed6-97f5-e837d70820fe",
                    "expectedControlType": "",
                    "processors": "",
                    "interactions": "",
                    "initialStateCheck": false
                },
                {
                    "name": "View",
                    "type": "Button",
                    "id": "4f426dcb-b394-4b36-bb2d-420f0f88080b",
                    "expectedControlType": "",
                    "processors": "",
                    "interactions": "",
                    "initialStateCheck": false
                },
                {
                    "name": "RTrigger",
                    "type": "Button",
                    "id": "b774eb52-48db-40af-b215-8370d269a9a5",
                    "expectedControlType": "",
                    "processors": "",
                    "interactions": "",
                    "initialStateCheck": false
                },
                {
                    "name": "LTrigger",
                    "type": "Button",
                    "id": "5affb229-7631-4992-b0ce-583505c6af07",
                    "expectedControlType": "",
                    "processors": "",
                    "interactions": "",
                    "initialStateCheck": false
                },
                {
                    "name": "RBack",
                    "type": "Button",
                    "id": "49952399-c4aa-4ac1-b7dc-76fb0f17a300",
                    "expectedControlType": "",
                    "processors": "",
                    "interactions": "",
                    "initialStateCheck": false
                },
                {
                    "name": "LBack",
                    "type": "Button",
                    "id": "7f1b103c-df15-42b0-aab4-77d26415479c",
                    "expectedControlType": "",
                    "processors": "",
                    "interactions": "",
                    "initialStateCheck": false
                },
                {
                    "name": "Options",
                    "type": "Button",
                    "id": "230d977e-e225-4159-8720-771f8ca81811",
                    "expectedControlType": "",
                    "processors": "",
                    "interactions": "",
                    "initialStateCheck": false
                },
                {
                    "name": "LArrow",
                    "type": "Button",
                    "id": "fc891b4a-6a50-4f4d-b4d6-6a3a47469a4d",
                    "expectedControlType": "Button",
                    "processors": "",
                    "interactions": "",
                    "initialStateCheck": false
                },
                {
                    "name": "RArrow",
                    "type": "Button",
                    "id": "a8948c89-3b61-4676-a6bb-7dbd2d1c9af0",
                    "expectedControlType": "Button",
                    "processors": "",
                    "interactions": "",
                    "initialStateCheck": false
                },
                {
                    "name": "UArrow",
                    "type": "Button",
                    "id": "88daf401-6b40-43ef-a54b-0c4e010c4759",
                    "expectedControlType": "",
                    "processors": "",
                    "interactions": "",
                    "initialStateCheck": false
                },
                {
                    "name": "DArrow",
                    "type": "Button",
                    "id": "a7abe1c2-9e1a-4ef4-b341-e07a83f73f16",
                    "expectedControlType": "",
                    "processors": "",
                    "interactions": "",
                    "initialStateCheck": false
                },
                {
                    "name": "Scrolling",
                    "type": "PassThrough",
                    "id": "8f2c6ec8-cc41-49a3-ae3a-2b7fdfe01893",
                    "expectedControlType": "Axis",
                    "processors": "",
                    "interactions": "",
                    "initialStateCheck": false
                }
            ],
            "bindings": [
                {
                    "name": "",
                    "id": "57124242-5051-41cc-917f-9acae01f5057",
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
                    "id": "119a72d1-74c9-4f6a-8c01-1cdd9474031b",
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
                    "id": "10a3d6b2-aa05-411a-b271-5945795e8229",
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
                    "id": "ae658f33-fe3b-490b-93f4-48b3a5aa3c81",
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
                    "id": "58d5563d-ab2c-431e-a315-128862c33a4f",
                    "path": "<Gamepad>/rightTrigger",
                    "interactions": "Press",
                    "processors": "",
                    "groups": "Gamepad",
                    "action": "RTrigger",
                    "isComposite": false,
                    "isPartOfComposite": false
                },
                {
                    "name": "",
                    "id": "7e62aa0a-1df9-4d78-9c65-39382b0537e6",
                    "path": "<Gamepad>/leftTrigger",
                    "interactions": "Press",
                    "processors": "",
                    "groups": "Gamepad",
                    "action": "LTrigger",
                    "isComposite": false,
                    "isPartOfComposite": false
                },
                {
                    "name": "",
                    "id": "65dc9f50-3f63-4f83-bd05-61e6211c70cf",
                    "path": "<Gamepad>/rightShoulder",
                    "interactions": "Press",
                    "processors": "",
                    "groups": "Gamepad",
                    "action": "RBack",
                    "isComposite": false,
                    "isPartOfComposite": false
                },
                {
                    "name": "",
                    "id": "66d22876-72fd-4202-aa96-fb1a14a0f9e7",
                    "path": "<Gamepad>/leftShoulder",
                    "interactions": "Press",
                    "processors": "",
                    "groups": "Gamepad",
                    "action": "LBack",
                    "isComposite": false,
                    "isPartOfComposite": false
                },
                {
                    "name": "",
                    "id": "8cdb305f-dd2e-4609-ae36-aab0d1bc52d9",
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
                    "id": "616499c9-e25a-4605-aec6-f0245bd86d40",
                    "path": "<Gamepad>/leftStick/left",
                    "interactions": "Press",
                    "processors": "",
                    "groups": "Gamepad",
                    "action": "LArrow",
                    "isComposite": false,
                    "isPartOfComposite": false
                },
                {
                    "name": "",
                    "id": "153e7c2a-26a2-40bd-bb12-87fff52ddf5d",
                    "path": "<Gamepad>/dpad/left",
                    "interactions": "Press",
                    "processors": "",
                    "groups": "Gamepad",
                    "action": "LArrow",
                    "isComposite": false,
                    "isPartOfComposite": false
                },
                {
                    "name": "",
                    "id": "d4c28c2e-7c26-447f-8316-909e3bbbe9ea",
                    "path": "<Gamepad>/leftStick/right",
                    "interactions": "Press",
                    "processors": "",
                    "groups": "Gamepad",
                    "action": "RArrow",
                    "isComposite": false,
                    "isPartOfComposite": false
                },
                {
                    "name": "",
                    "id": "482c9cbc-4343-4cc5-aeae-05cf96d0cc5f",
                    "path": "<Gamepad>/dpad/right",
                    "interactions": "Press",
                    "processors": "",
                    "groups": "Gamepad",
                    "action": "RArrow",
                    "isComposite": false,
                    "isPartOfComposite": false
                },
                {
                    "name": "",
                    "id": "519088f5-90fb-4d11-9c1c-aaf75e8766ed",
                    "path": "<Gamepad>/leftStick/up",
                    "interactions": "Press",
                    "processors": "",
                    "groups": "Gamepad",
                    "action": "UArrow",
                    "isComposite": false,
                    "isPartOfComposite": false
                },
                {
                    "name": "",
                    "id": "dbf4a8b2-b0c4-412d-a020-3626f3fe39c0",
                    "path": "<Gamepad>/dpad/up",
                    "interactions": "Press",
                    "processors": "",
                    "groups": "Gamepad",
                    "action": "UArrow",
                    "isComposite": false,
                    "isPartOfComposite": false
                },
                {
                    "name": "",
                    "id": "74e69a5d-0dd2-4a65-bd62-8881ad1b72db",
                    "path": "<Gamepad>/leftStick/down",
                    "interactions": "Press",
                    "processors": "",
                    "groups": "Gamepad",
                    "action": "DArrow",
                    "isComposite": false,
                    "isPartOfComposite": false
                },
                {
                    "name": "",
                    "id": "f3aed0b6-c7ac-4491-9ef8-8334e647cb8f",
                    "path": "<Gamepad>/dpad/down",
                    "interactions": "Press",
                    "processors": "",
                    "groups": "Gamepad",
                    "action": "DArrow",
                    "isComposite": false,
                    "isPartOfComposite": false
                },
                {
                    "name": "",
                    "id": "64e50cad-6623-4a04-a5e7-e4236472f1a3",
                    "path": "<Gamepad>/leftStick/y",
                    "interactions": "",
                    "processors": "",
                    "groups": "Gamepad",
                    "action": "Scrolling",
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
}
)json";
