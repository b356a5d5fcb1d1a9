// The interface texts of the eighteen interface languages, one row per
// language in the order of InterfaceTextId, in UTF-8. A text left null or
// empty is shown in English. Read only through ui/interface_language.h.

#include "ui/interface_texts.h"

namespace quillon {

// clang-format off
const InterfaceTextRow kInterfaceTextRows[kInterfaceLanguageCount] = {
    {1,  // English
     {"Main", "Filtered", "Query", "Source Text", "Translation", "Interface language", "OK", "Cancel",
      "Keyboard layout", "Source language", "Target language", "Change direction", "Virtual keyboard",
      "Properties", "Help", "About...", "Exit", "Add to Filtered", "Copy", "Cut", "Paste", "Select all",
      "Generic", "United States 101", "US - International", "Turkish(Q type)", "Turkish(F type)", "Speak"}},
    {2,  // French
     {"Principal", "Filtré", "Requête", "Texte source", "Traduction", "Langue d'interface", "OK", "Annuler",
      "Disposition du clavier", "Langue source", "Langue cible", "Changer la direction", "Clavier virtuel",
      "Propriétés", "Aide", "À propos...", "Quitter", "Ajouter au Filtré", "Copier", "Couper", "Coller",
      "Sélectionner tout", "Générique", "Anglais(É.-U. 101)", "États-Unis-International", "Turc Q", "Turc F",
      "Prononcer"}},
    {3,  // Russian
     {"Главная", "Отобранные", "Запрос", "Исходный текст", "Перевод", "Язык интерфейса", "OK", "Отмена",
      "Раскладка клавиатуры", "Исходный язык", "Язык перевода", "Сменить направление",
      "Виртуальная клавиатура", "Свойства", "Справка", "О программе...", "Выход", "Добавить в отобранные",
      "Копировать", "Вырезать", "Вставить", "Выделить всё", "Обычная", "США 101", "США (международная)",
      "Турецкая Q", "Турецкая F", "Произнести"}},
    {4,  // German
     {"Hauptliste", "Gefiltert", "Abfrage", "Quelltext", "Übersetzung", "Oberflächensprache", "OK", "Abbrechen",
      "Tastaturlayout", "Quellsprache", "Zielsprache", "Richtung ändern", "Virtuelle Tastatur",
      "Eigenschaften", "Hilfe", "Info...", "Beenden", "Zu Gefiltert hinzufügen", "Kopieren", "Ausschneiden",
      "Einfügen", "Alles markieren", "Generisch", "Englisch(USA) 101", "Englisch(USA-Internat.)",
      "Türkisch(Typ Q)", "Türkisch(Typ F)", "Aussprechen"}},
    {6,  // Arabic
     {"الرئيسية", "المختارة", "استعلام", "النص المصدر", "الترجمة", "لغة الواجهة", "موافق", "إلغاء",
      "تخطيط لوحة المفاتيح", "اللغة المصدر", "اللغة الهدف", "تغيير الاتجاه", "لوحة المفاتيح الظاهرية",
      "خصائص", "تعليمات", "حول...", "خروج", "إضافة إلى المختارة", "نسخ", "قص", "لصق", "تحديد الكل",
      "عامة", "الولايات المتحدة 101", "الولايات المتحدة - دولية", "التركية (نوع Q)", "التركية (نوع F)",
      "نطق"}},
    {7,  // Portuguese (Brazil)
     {"Principal", "Filtrado", "Consulta", "Texto de origem", "Tradução", "Idioma da interface", "OK",
      "Cancelar", "Layout do teclado", "Idioma de origem", "Idioma de destino", "Alterar direção",
      "Teclado virtual", "Propriedades", "Ajuda", "Sobre...", "Sair", "Adicionar ao Filtrado", "Copiar",
      "Recortar", "Colar", "Selecionar tudo", "Genérico", "Estados Unidos 101", "EUA - Internacional",
      "Turco (tipo Q)", "Turco (tipo F)", "Pronunciar"}},
    {8,  // Hungarian
     {"Főlista", "Szűrt", "Lekérdezés", "Forrásszöveg", "Fordítás", "Kezelőfelület nyelve", "OK", "Mégse",
      "Billentyűzetkiosztás", "Forrásnyelv", "Célnyelv", "Irányváltás", "Virtuális billentyűzet",
      "Tulajdonságok", "Súgó", "Névjegy...", "Kilépés", "Hozzáadás a szűrtekhez", "Másolás", "Kivágás",
      "Beillesztés", "Az összes kijelölése", "Általános", "Egyesült Államok 101", "USA - nemzetközi",
      "Török (Q típus)", "Török (F típus)", "Kiejtés"}},
    {9,  // Czech
     {"Hlavní", "Filtrované", "Dotaz", "Zdrojový text", "Překlad", "Jazyk rozhraní", "OK", "Storno",
      "Rozložení klávesnice", "Zdrojový jazyk", "Cílový jazyk", "Změnit směr", "Virtuální klávesnice",
      "Vlastnosti", "Nápověda", "O programu...", "Konec", "Přidat do filtrovaných", "Kopírovat", "Vyjmout",
      "Vložit", "Vybrat vše", "Obecná", "USA 101", "USA - mezinárodní", "Turecká (typ Q)",
      "Turecká (typ F)", "Vyslovit"}},
    {10,  // Polish
     {"Główna", "Filtrowane", "Zapytanie", "Tekst źródłowy", "Tłumaczenie", "Język interfejsu", "OK",
      "Anuluj", "Układ klawiatury", "Język źródłowy", "Język docelowy", "Zmień kierunek",
      "Klawiatura wirtualna", "Właściwości", "Pomoc", "O programie...", "Zakończ", "Dodaj do filtrowanych",
      "Kopiuj", "Wytnij", "Wklej", "Zaznacz wszystko", "Ogólna", "Stany Zjednoczone 101",
      "USA - międzynarodowa", "Turecka (typ Q)", "Turecka (typ F)", "Wymów"}},
    {11,  // Turkish
     {"Ana", "Süzülmüş", "Sorgu", "Kaynak Metin", "Çeviri", "Arayüz Dili", "Tamam", "İptal Et",
      "Klavye Düzeni", "Kaynak dil", "Hedef dil", "Yönü Değiştir", "Sanal Klavye", "Özellikler", "Yardım",
      "Hakkında...", "Çıkış", "Süzülmüşe ekle", "Kopyala", "Kes", "Yapıştır", "Tümünü Seç", "Standart",
      "Amerikan  101", "Amerikan (uluslararası)", "Türkçe Q", "Türkçe F", "Seslendir"}},
    {12,  // Latvian
     {"Galvenā", "Filtrētie", "Vaicājums", "Avota teksts", "Tulkojums", "Saskarnes valoda", "Labi",
      "Atcelt", "Tastatūras izkārtojums", "Avota valoda", "Mērķa valoda", "Mainīt virzienu",
      "Virtuālā tastatūra", "Rekvizīti", "Palīdzība", "Par...", "Iziet", "Pievienot filtrētajiem", "Kopēt",
      "Izgriezt", "Ielīmēt", "Atlasīt visu", "Vispārīgā", "ASV 101", "ASV - starptautiskā",
      "Turku (Q tips)", "Turku (F tips)", "Izrunāt"}},
    {13,  // Italian
     {"Principale", "Filtrate", "Ricerca", "Testo di origine", "Traduzione", "Lingua dell'interfaccia", "OK",
      "Annulla", "Layout di tastiera", "Lingua di origine", "Lingua di destinazione", "Cambia direzione",
      "Tastiera virtuale", "Proprietà", "Guida", "Informazioni su...", "Esci", "Aggiungi alle Filtrate",
      "Copia", "Taglia", "Incolla", "Seleziona tutto", "Generica", "Stati Uniti 101",
      "Stati Uniti - Internazionale", "Turca (tipo Q)", "Turca (tipo F)", "Pronuncia"}},
    {15,  // Spanish
     {"Principal", "Filtrado", "Consulta", "Texto de origen", "Traducción", "Idioma de la interfaz",
      "Aceptar", "Cancelar", "Distribución del teclado", "Idioma de origen", "Idioma de destino",
      "Cambiar dirección", "Teclado virtual", "Propiedades", "Ayuda", "Acerca de...", "Salir",
      "Añadir a Filtrado", "Copiar", "Cortar", "Pegar", "Seleccionar todo", "Genérico",
      "Estados Unidos 101", "EE. UU. - Internacional", "Turco (tipo Q)", "Turco (tipo F)", "Pronunciar"}},
    {16,  // Serbian (Latin script)
     {"Glavna", "Filtrirano", "Upit", "Izvorni tekst", "Prevod", "Jezik interfejsa", "U redu", "Otkaži",
      "Raspored tastature", "Izvorni jezik", "Ciljni jezik", "Promeni smer", "Virtuelna tastatura",
      "Svojstva", "Pomoć", "O programu...", "Izlaz", "Dodaj u filtrirano", "Kopiraj", "Iseci", "Nalepi",
      "Izaberi sve", "Opšta", "SAD 101", "SAD - međunarodna", "Turska (tip Q)", "Turska (tip F)",
      "Izgovori"}},
    {17,  // Greek
     {"Κύρια", "Φιλτραρισμένα", "Ερώτημα", "Κείμενο προέλευσης", "Μετάφραση", "Γλώσσα περιβάλλοντος", "OK",
      "Άκυρο", "Διάταξη πληκτρολογίου", "Γλώσσα προέλευσης", "Γλώσσα προορισμού", "Αλλαγή κατεύθυνσης",
      "Εικονικό πληκτρολόγιο", "Ιδιότητες", "Βοήθεια", "Πληροφορίες...", "Έξοδος",
      "Προσθήκη στα φιλτραρισμένα", "Αντιγραφή", "Αποκοπή", "Επικόλληση", "Επιλογή όλων", "Γενική",
      "Ηνωμένες Πολιτείες 101", "ΗΠΑ - Διεθνής", "Τουρκική (τύπος Q)", "Τουρκική (τύπος F)", "Εκφώνηση"}},
    {18,  // Romanian
     {"Principal", "Filtrate", "Interogare", "Text sursă", "Traducere", "Limba interfeței", "OK", "Anulare",
      "Aspect tastatură", "Limba sursă", "Limba țintă", "Schimbă direcția", "Tastatură virtuală",
      "Proprietăți", "Ajutor", "Despre...", "Ieșire", "Adăugare la filtrate", "Copiere", "Decupare", "Lipire",
      "Selectare totală", "Generică", "Statele Unite 101", "SUA - internațională", "Turcă (tip Q)",
      "Turcă (tip F)", "Pronunță"}},
    {19,  // Albanian
     {"Kryesore", "Të filtruara", "Kërkim", "Teksti burimor", "Përkthimi", "Gjuha e ndërfaqes", "OK", "Anulo",
      "Paraqitja e tastierës", "Gjuha burimore", "Gjuha e synuar", "Ndrysho drejtimin", "Tastierë virtuale",
      "Vetitë", "Ndihmë", "Rreth...", "Dalje", "Shto te të filtruarat", "Kopjo", "Prit", "Ngjit",
      "Përzgjidh të gjitha", "E përgjithshme", "Shtetet e Bashkuara 101", "SHBA - ndërkombëtare",
      "Turqisht (tipi Q)", "Turqisht (tipi F)", "Shqipto"}},
    {21,  // Swedish
     {"Huvudlista", "Filtrerade", "Sökning", "Källtext", "Översättning", "Gränssnittsspråk", "OK", "Avbryt",
      "Tangentbordslayout", "Källspråk", "Målspråk", "Byt riktning", "Virtuellt tangentbord", "Egenskaper",
      "Hjälp", "Om...", "Avsluta", "Lägg till i filtrerade", "Kopiera", "Klipp ut", "Klistra in",
      "Markera allt", "Allmän", "USA 101", "USA - internationell", "Turkisk (Q-typ)", "Turkisk (F-typ)", "Uttala"}},
};

// Own name of each interface language, and the names of the languages of
// this edition (and the ones a row's own tradition gives) in it.
const LanguageNameRow kLanguageNameRows[kInterfaceLanguageCount] = {
    {1, "English", {{1, "English"}, {2, "French"}, {3, "Russian"}, {4, "German"}, {5, "Bulgarian"},
                    {6, "Arabic"}, {7, "Portuguese(Brasilian)"}, {8, "Hungarian"}, {9, "Czech"},
                    {10, "Polish"}, {11, "Turkish"}, {12, "Latvian"}, {13, "Italian"}, {14, "Hebrew"},
                    {15, "Spanish"}, {16, "Serbian"}, {17, "Greek"}, {18, "Romanian"}, {19, "Albanian"},
                    {21, "Swedish"}, {23, "Vietnamese"}, {24, "Farsi"}, {27, "Ukrainian"}}},
    {2, "Français", {{1, "Anglais"}, {2, "Français"}, {3, "Russe"}, {4, "Allemand"}, {11, "Turc"}}},
    {3, "Русский", {{1, "Английский"}, {3, "Русский"}, {11, "Турецкий"}}},
    {4, "Deutsch", {{1, "Englisch"}, {2, "Französisch"}, {3, "Russisch"}, {4, "Deutsch"}, {11, "Türkisch"}}},
    {6, "العربية", {{1, "الإنجليزية"}, {6, "العربية"}, {11, "التركية"}}},
    {7, "Português(Bras.)", {{1, "Inglês"}, {7, "Português"}, {11, "Turco"}}},
    {8, "Magyar", {{1, "Angol"}, {8, "Magyar"}, {11, "Török"}}},
    {9, "Čeština", {{1, "Angličtina"}, {9, "Čeština"}, {11, "Turečtina"}}},
    {10, "Polski", {{1, "Angielski"}, {10, "Polski"}, {11, "Turecki"}}},
    {11, "Türkçe", {{1, "İngilizce"}, {11, "Türkçe"}}},
    {12, "Latviešu", {{1, "Angļu"}, {11, "Turku"}, {12, "Latviešu"}}},
    {13, "Italiano", {{1, "Inglese"}, {11, "Turco"}, {13, "Italiano"}}},
    {15, "Español", {{1, "Inglés"}, {11, "Turco"}, {15, "Español"}}},
    {16, "Srpski", {{1, "Engleski"}, {11, "Turski"}, {16, "Srpski"}}},
    {17, "Ελληνικά", {{1, "Αγγλικά"}, {11, "Τουρκικά"}, {17, "Ελληνικά"}}},
    {18, "Română", {{1, "Engleză"}, {11, "Turcă"}, {18, "Română"}}},
    {19, "Shqipe", {{1, "Anglisht"}, {11, "Turqisht"}, {19, "Shqip"}}},
    {21, "Svenska", {{1, "Engelska"}, {11, "Turkiska"}, {21, "Svenska"}}},
};
// clang-format on

}  // namespace quillon
