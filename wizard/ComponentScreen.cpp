/*
 * Runs the component screen. The tree's top-level nodes point at the package's components, so a
 * toggle changes the selection there directly, then brings the required flags, the check states
 * and the space line up to date. Detail nodes for folders and items hang below and carry no
 * component; they are added when the details checkbox is first clicked. Show saves the selection
 * that UndoSelection puts back.
 */
#include "wizard/ComponentScreen.h"

#include "package/ComponentSelection.h"
#include "package/FolderItems.h"
#include "package/RequiredSize.h"
#include "wizard/ComponentRules.h"

namespace corvane {
namespace {

// Only for top-level nodes: BuildComponentTree gives them their pointer, and detail nodes get
// none.
TComponentData& ComponentOf(const forms::TTreeNode& node) { return *static_cast<TComponentData*>(node.Data()); }

const forms::TTreeNode& TopLevelNode(const forms::TTreeNode& node) {
  return node.Parent() ? TopLevelNode(*node.Parent()) : node;
}

forms::TTreeNode* ChildWithText(const forms::TTreeNode& node, const std::string& text) {
  for (const auto& child : node.Children())
    if (child->Text() == text) return child.get();
  return nullptr;
}

void AddDetailNode(forms::TTreeNode& parent, const std::string& text, TComponentImage image) {
  forms::TTreeNode& node = parent.Owner().AddChild(&parent, text);
  node.SetImageIndex(image);
  node.SetSelectedIndex(image);
}

}  // namespace

// The handlers below capture this object, so it must stay in place for as long as the controls can
// raise events.
TComponentScreen::TComponentScreen(TComponentScreenContext context) : context_(std::move(context)) {
  TSetupControls& c = context_.controls;
  c.TreeComponents.OnMouseDown = [this](forms::TMouseButton, forms::TShiftState, int x, int y) {
    TreeComponentsMouseDown(x, y);
  };
  c.TreeComponents.OnKeyDown = [this](forms::TKey& key, forms::TShiftState) { TreeComponentsKeyDown(key); };
  c.TreeComponents.OnChange = [this](forms::TTreeNode* node) { TreeComponentsChange(node); };
  c.CheckComponentsDetail.OnClick = [this] { CheckComponentsDetailClick(); };
}

void TComponentScreen::Show(TComponentVariant variant) {
  TSetupControls& c = context_.controls;
  BuildComponentTree(true);
  SetVisible({&c.TreeComponents, &c.MemoComponent}, true);
  UpdateSpaceLabel();
  SetVisible({&c.LabelLicense, &c.BtnBack, &c.BtnProceed, &c.BtnAbort}, true);
  // Covers every component, listed or not, so that Back can restore the whole selection.
  for (TComponentData& component : context_.sections.components) component.savedSelection = component.selected;
  if (variant == TComponentVariant::Extended) {
    // Builds the tree again, now with the components that the user cannot change.
    BuildComponentTree(false);
    context_.gradient.TintControl(c.CheckComponentsDetail);
    c.CheckComponentsDetail.Show();
    c.CheckComponentsDetail.SetChecked(false);
  }
  SelectFirstComponent();
  c.TreeComponents.SetFocus();
}

void TComponentScreen::Hide() {
  TSetupControls& c = context_.controls;
  SetVisible({&c.CheckComponentsDetail, &c.TreeComponents, &c.MemoComponent, &c.LabelLicense, &c.BtnBack,
              &c.BtnProceed, &c.BtnAbort},
             false);
}

void TComponentScreen::UndoSelection() {
  for (TComponentData& component : context_.sections.components) component.selected = component.savedSelection;
  // The required flags follow from the selection, so they are worked out again after it is
  // restored.
  UpdateRequiredComponents();
}

void TComponentScreen::UpdateRequiredComponents() {
  // The qualified name reaches the free function; the plain name would find this method.
  corvane::UpdateRequiredComponents(context_.sections.components);
  // Relies on Items() giving top-level nodes only, since each one must carry a component.
  for (const auto& node : context_.controls.TreeComponents.Items()) node->SetStateIndex(CheckStateOf(ComponentOf(*node)));
}

std::uint64_t TComponentScreen::UpdateSpaceLabel() {
  const TPackageSections& sections = context_.sections;
  const std::uint64_t required = SumRequiredSize(sections.components, sections.files);
  const std::optional<TDiskSpaceFacts> drive = context_.measureTargetDrive(required);
  // With no drive to measure, a default line is written and the total is still returned.
  const TSpaceLine line = drive ? SpaceLine(*drive, context_.messages) : TSpaceLine{};
  forms::TLabel& label = context_.controls.LabelLicense;
  label.SetCaption(line.caption);
  if (line.warning) {
    forms::TFont font = label.Font();
    font.Color = forms::clRed;
    font.Style |= forms::fsBold;
    label.SetFont(font);
  } else {
    // Goes back to the parent's font, which also clears the red and bold of an earlier warning.
    label.SetParentFont(true);
  }
  return required;
}

void TComponentScreen::BuildComponentTree(bool onlySelectable) {
  forms::TTreeView& tree = context_.controls.TreeComponents;
  tree.Clear();
  for (TComponentData& component : context_.sections.components) {
    if (onlySelectable && !component.selectable) continue;
    if (!HasSomethingToInstall(component, context_.sections.files, context_.removableDrivePath)) continue;
    forms::TTreeNode& node = tree.AddChild(nullptr, component.name);
    node.SetImageIndex(ciPackage);
    node.SetSelectedIndex(ciPackage);
    node.SetStateIndex(CheckStateOf(component));
    // The node keeps the component's address, so the components must not move while the tree
    // stands.
    node.SetData(&component);
  }
  // Clearing the tree removed the detail nodes as well, so the next click on the checkbox has to
  // add them again.
  detailsBuilt_ = false;
}

// The first component and its description, so the keyboard toggles from the start. The
// description is written whether or not the selection moved.
void TComponentScreen::SelectFirstComponent() {
  forms::TTreeView& tree = context_.controls.TreeComponents;
  // An empty tree selects nothing, and the call below then empties the description.
  tree.SetSelected(tree.Items().empty() ? nullptr : tree.Items().front().get());
  TreeComponentsChange(tree.Selected());
}

void TComponentScreen::Toggle(const forms::TTreeNode& node) {
  TComponentData& component = ComponentOf(node);
  if (!UserMayToggle(component)) return;
  component.selected = !component.selected;
  // Updates every listed node, because one toggle can change what other components require; the
  // space is summed after that, from the final flags.
  UpdateRequiredComponents();
  UpdateSpaceLabel();
}

// A press on a component's state image chooses the row as well, which Wine's tree leaves to the
// program, so that the description always belongs to the row shown chosen. Presses elsewhere on a
// row only select it, as the tree does itself.
void TComponentScreen::TreeComponentsMouseDown(int x, int y) {
  forms::TTreeView& tree = context_.controls.TreeComponents;
  const forms::TTreeHit hit = tree.HitTest(x, y);
  // A node with a parent is a detail row, which has no component to toggle.
  if (hit.where != forms::htOnStateIcon || !hit.node || hit.node->Parent()) return;
  tree.SetSelected(hit.node);
  Toggle(*hit.node);
}

// Space and Enter are the tree's own on every node, so Enter never presses the default button.
void TComponentScreen::TreeComponentsKeyDown(forms::TKey& key) {
  if (key != forms::vkSpace && key != forms::vkReturn) return;
  const forms::TTreeNode* selected = context_.controls.TreeComponents.Selected();
  if (selected && !selected->Parent()) Toggle(*selected);
  // Zero marks the key as handled, even when a detail row or nothing is selected and no toggle
  // took place.
  key = 0;
}

void TComponentScreen::TreeComponentsChange(const forms::TTreeNode* node) {
  // A detail row shows the description of the component it belongs to.
  context_.controls.MemoComponent.SetText(node ? ComponentOf(TopLevelNode(*node)).description : "");
}

void TComponentScreen::CheckComponentsDetailClick() {
  forms::TTreeView& tree = context_.controls.TreeComponents;
  // Details are decoded once for each built tree; later clicks only expand or collapse what is
  // there.
  if (!detailsBuilt_) {
    for (const auto& node : tree.Items()) AddComponentDetails(*node, ComponentOf(*node).rootFolder);
    detailsBuilt_ = true;
  }
  const bool shown = context_.controls.CheckComponentsDetail.Checked();
  tree.SetShowRoot(shown);
  if (!shown) {
    tree.FullCollapse();
    return;
  }
  tree.FullExpand();
  // Opening every folder may scroll the tree to its end; the chosen node stays in sight.
  if (forms::TTreeNode* selected = tree.Selected()) tree.MakeVisible(*selected);
}

// Folders of the same name under one node show as one; a folder with nothing to show goes.
void TComponentScreen::AddComponentDetails(forms::TTreeNode& node, const TComponentFolder& folder) {
  for (const auto& subfolder : folder.subfolders) {
    forms::TTreeNode* child = ChildWithText(node, subfolder.text);
    if (!child) {
      child = &node.Owner().AddChild(&node, subfolder.text);
      child->SetImageIndex(ciFolder);
      child->SetSelectedIndex(ciOpenFolder);
    }
    // Filled before the test for emptiness. Two subfolders named "Docs" with one file each end as
    // one "Docs" node with two files, and if the second were empty the node would stay for the
    // first one's file.
    AddComponentDetails(*child, *subfolder.object);
    if (child->Children().empty()) child->Delete();
  }
  // Comes after the subfolders, so a folder's items are added below them.
  AddItemNodes(node, folder);
}

// A shortcut shows the name of the file it opens. Onto a removable drive only files are copied.
void TComponentScreen::AddItemNodes(forms::TTreeNode& node, const TComponentFolder& folder) {
  const TPackagedFiles& files = context_.sections.files;
  for (const TFolderItem& item : DecodeFolderItems(folder, "", files)) {
    if (const auto* file = std::get_if<TCopyData>(&item)) {
      AddDetailNode(node, files.FileName(file->fileIndex), ciFile);
    } else if (context_.removableDrivePath) {
      continue;
    } else if (const auto* shortcut = std::get_if<TShortcutData>(&item)) {
      AddDetailNode(node, files.FileName(shortcut->targetFile), ciShortcut);
    } else {
      // Only web shortcuts are expected here; std::get throws for any other kind, so a new kind of
      // item needs its own branch above.
      AddDetailNode(node, std::get<TURLData>(item).name, ciWebShortcut);
    }
  }
}

}  // namespace corvane
