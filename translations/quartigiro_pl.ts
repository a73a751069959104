<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="it">
<context>
    <name>AccessibleNames</name>
    <message>
        <source>Quadrante dell&apos;orologio</source>
        <translation>Tarcza zegara</translation>
    </message>
    <message>
        <source>Frecce sinistra e destra: porta il sole di numero in numero. Invio o spazio: lascia il sole sul numero. Esc: rimetti il sole al suo posto.</source>
        <translation>Strzałki w lewo i w prawo: przenieś słońce z liczby na liczbę. Enter lub spacja: połóż słońce na liczbie. Esc: odłóż słońce na miejsce.</translation>
    </message>
    <message>
        <source>Senso antiorario</source>
        <translation>W lewo</translation>
    </message>
    <message>
        <source>Senso orario</source>
        <translation>W prawo</translation>
    </message>
    <message>
        <source>Giusto: faccina contenta</source>
        <translation>Dobrze: wesoła buzia</translation>
    </message>
    <message>
        <source>Sbagliato: faccina triste</source>
        <translation>Źle: smutna buzia</translation>
    </message>
    <message>
        <source>Tentativi: %1</source>
        <translation>Próby: %1</translation>
    </message>
    <message>
        <source>Punteggio: %1</source>
        <translation>Punkty: %1</translation>
    </message>
    <message>
        <source>Scelta: senso antiorario</source>
        <translation>Wybór: w lewo</translation>
    </message>
    <message>
        <source>Scelta: senso orario</source>
        <translation>Wybór: w prawo</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Qt: il server grafico da usare (xcb, wayland, offscreen).</source>
        <translation>Qt: serwer grafiki, którego użyć (xcb, wayland, offscreen).</translation>
    </message>
    <message>
        <source>Qt: il display X da aprire.</source>
        <translation>Qt: ekran X, który otworzyć.</translation>
    </message>
    <message>
        <source>Qt: il plugin del tema del desktop da usare.</source>
        <translation>Qt: wtyczka motywu pulpitu, której użyć.</translation>
    </message>
    <message>
        <source>Qt: un plugin di input da caricare.</source>
        <translation>Qt: wtyczka wejścia, którą wczytać.</translation>
    </message>
    <message>
        <source>Qt: la posizione della finestra sullo schermo.</source>
        <translation>Qt: położenie okna na ekranie.</translation>
    </message>
    <message>
        <source>Qt: la sessione da ripristinare (indicata da un gestore di sessione).</source>
        <translation>Qt: sesja do przywrócenia (podana przez menedżera sesji).</translation>
    </message>
    <message>
        <source>Qt: accettata, ma il gioco usa sempre il proprio stile.</source>
        <translation>Qt: przyjęta, ale gra zawsze ma własny styl.</translation>
    </message>
    <message>
        <source>Qt: accettata, ma la finestra del gioco non viene mai specchiata.</source>
        <translation>Qt: przyjęta, ale okno gry nigdy nie jest odbijane.</translation>
    </message>
    <message>
        <source>Un gioco dell&apos;orologio per bambini piccoli: ruotare la lancetta di un quarto di giro.
Le opzioni qui sotto valgono solo per questo avvio; le impostazioni salvate restano come sono.</source>
        <translation>Gra z zegarem dla małych dzieci: obróć wskazówkę o ćwierć obrotu.
Opcje poniżej działają tylko przy tym uruchomieniu; zapisane ustawienia zostają bez zmian.</translation>
    </message>
    <message>
        <source>Occupa tutto lo schermo e tiene il bambino nel gioco; Ctrl+Alt+Q lo chiude.</source>
        <translation>Zajmuje cały ekran i trzyma dziecko w grze; Ctrl+Alt+Q ją zamyka.</translation>
    </message>
    <message>
        <source>Gioca senza suoni.</source>
        <translation>Gra bez dźwięków.</translation>
    </message>
    <message>
        <source>Una voce legge le domande e le risposte.</source>
        <translation>Głos czyta pytania i odpowiedzi.</translation>
    </message>
    <message>
        <source>Porta il sole con due clic: uno lo prende, il successivo lo lascia.</source>
        <translation>Przenoszenie słońca dwoma kliknięciami: pierwsze je podnosi, następne odkłada.</translation>
    </message>
    <message>
        <source>Mostra queste opzioni ed esce.</source>
        <translation>Pokazuje te opcje i kończy.</translation>
    </message>
    <message>
        <source>Mostra la versione ed esce.</source>
        <translation>Pokazuje wersję i kończy.</translation>
    </message>
    <message>
        <source>Lingue: %1</source>
        <translation>Języki: %1</translation>
    </message>
    <message>
        <source>Argomento inatteso &apos;%1&apos;.</source>
        <translation>Nieoczekiwany argument &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>&apos;%1 --help&apos; mostra le opzioni.</source>
        <translation>&apos;%1 --help&apos; pokazuje opcje.</translation>
    </message>
    <message>
        <source>nome</source>
        <translation>nazwa</translation>
    </message>
    <message>
        <source>schermo</source>
        <translation>ekran</translation>
    </message>
    <message>
        <source>geometria</source>
        <translation>geometria</translation>
    </message>
    <message>
        <source>sessione</source>
        <translation>sesja</translation>
    </message>
    <message>
        <source>Gioca in questa lingua solo per questo avvio (%1; help le elenca).</source>
        <translation>Gra w tym języku tylko przy tym uruchomieniu (%1; help je wypisuje).</translation>
    </message>
    <message>
        <source>codice</source>
        <translation>kod</translation>
    </message>
    <message>
        <source>Gioca con i sensori: one, l&apos;evidenziazione avanza da sola e il sensore sceglie; two, il primo sensore la fa avanzare e il secondo sceglie; off, senza sensori.</source>
        <translation>Gra z przyciskami: one, podświetlenie przesuwa się samo, a przycisk wybiera; two, pierwszy przycisk je przesuwa, a drugi wybiera; off, bez przycisków.</translation>
    </message>
    <message>
        <source>--switch vuole one, two o off, non &apos;%1&apos;.</source>
        <translation>--switch przyjmuje one, two lub off, a nie &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Quartigiro - di Quartigiro contributors</source>
        <translation>Quartigiro - autorzy Quartigiro</translation>
    </message>
    <message>
        <source>RUOTA LA LANCETTA  DI ...</source>
        <translation>OBRÓĆ WSKAZÓWKĘ O ...</translation>
    </message>
    <message>
        <source>° in </source>
        <translation>° </translation>
    </message>
    <message>
        <source>SENSO
ORARIO</source>
        <translation>W PRAWO</translation>
    </message>
    <message>
        <source>SENSO
ANTIORARIO</source>
        <translation>W LEWO</translation>
    </message>
    <message>
        <source>GIOCA</source>
        <translation>GRAJ</translation>
    </message>
    <message>
        <source>TENTATIVI</source>
        <translation>PRÓBY</translation>
    </message>
    <message>
        <source>PUNTEGGIO</source>
        <translation>PUNKTY</translation>
    </message>
    <message>
        <source>AGGIORNA</source>
        <translation>ZACZNIJ</translation>
    </message>
    <message>
        <source>ESCI</source>
        <translation>WYJDŹ</translation>
    </message>
    <message>
        <source>Clicca sul bottone GIOCA. Compare una lancetta rossa che termina con il sole. In alto a destra compare la consegna: devi sempre ruotare la lancetta di un quarto di giro, dalla posizione di partenza, ma a volte in senso orario, altre volte in senso antiorario. Clicca sul sole e, sempre tenendo premuto il tasto sinistro del mouse, trascinalo  sul numero giusto e quindi rilascia il mouse. Una lancetta verde seguirà il sole, mentre la lancetta rossa resterà al suo posto. Quando  ritieni di essere sul numero giusto rilascia il tasto del mouse. Se  indovini,  acquisti un punto, se  sbagli,  perdi un punto. Per un altro tentativo, premi di nuovo il pulsante GIOCA. Per iniziare un nuovo gioco, premi AGGIORNA, per uscire premi ESCI</source>
        <translation>Kliknij przycisk GRAJ. Pojawi się czerwona wskazówka ze słońcem na końcu. Na górze po prawej widzisz, co masz zrobić: zawsze obróć wskazówkę o ćwierć obrotu od miejsca, w którym stoi, czasem w prawo, czasem w lewo. Kliknij słońce, trzymaj wciśnięty lewy przycisk myszy i przeciągnij słońce na dobrą liczbę. Zielona wskazówka idzie za słońcem, a czerwona zostaje na miejscu. Kiedy myślisz, że jesteś na dobrej liczbie, puść przycisk myszy. Jeśli zgadniesz, dostajesz punkt. Jeśli się pomylisz, tracisz punkt. Żeby spróbować jeszcze raz, naciśnij znowu GRAJ. Żeby zacząć nową grę, naciśnij ZACZNIJ. Żeby wyjść, naciśnij WYJDŹ.</translation>
    </message>
</context>
<context>
    <name>KioskWindow</name>
    <message>
        <source>Modalità chiosco: il gioco occupa tutto lo schermo.</source>
        <translation>Tryb kiosku: gra zajmuje cały ekran.</translation>
    </message>
</context>
<context>
    <name>LinkAccessible</name>
    <message>
        <source>Apre il sito nel browser.</source>
        <translation>Otwiera stronę w przeglądarce.</translation>
    </message>
    <message>
        <source>Apri il sito</source>
        <translation>Otwórz stronę</translation>
    </message>
</context>
<context>
    <name>Metadata</name>
    <message>
        <source>Ruota la lancetta di un quarto di giro</source>
        <translation>Obróć wskazówkę o ćwierć obrotu</translation>
    </message>
    <message>
        <source>Quartigiro è un gioco per bambini dai cinque ai sette anni che imparano a leggere l&apos;orologio. Una lancetta rossa indica un numero con un sole: trascina il sole di un quarto di giro, in senso orario o antiorario come dice la figura.</source>
        <translation>Quartigiro to gra dla dzieci w wieku od pięciu do siedmiu lat, które uczą się odczytywać godziny na zegarze. Czerwona wskazówka pokazuje liczbę ze słońcem: przeciągnij słońce o ćwierć obrotu, w prawo albo w lewo, tak jak pokazuje obrazek.</translation>
    </message>
    <message>
        <source>Se indovini guadagni un punto e vedi una faccina contenta; se sbagli perdi un punto. Si gioca con il mouse, con un dito sullo schermo o con la tastiera, e un lettore di schermo dice ogni domanda e ogni risposta.</source>
        <translation>Dobra odpowiedź daje punkt i uśmiechniętą buźkę; zła odbiera punkt. Grać można myszką, palcem na ekranie albo klawiaturą, a czytnik ekranu czyta każde pytanie i każdą odpowiedź.</translation>
    </message>
    <message>
        <source>Il gioco non chiede di leggere né di scrivere, non raccoglie dati e non usa la rete. A scuola si prepara una volta per tutti: senza suoni, in modalità chiosco o con il sole portato con due clic.</source>
        <translation>Gra nie wymaga czytania ani pisania, nie zbiera danych i nie korzysta z sieci. W szkole ustawia się ją raz dla wszystkich: bez dźwięków, w trybie kiosku albo z przenoszeniem słońca dwoma kliknięciami.</translation>
    </message>
    <message>
        <source>La lancetta rossa indica l&apos;8 e il sole aspetta di essere girato in senso orario</source>
        <translation>Czerwona wskazówka pokazuje 8, a słońce czeka, aż obrócisz je w prawo</translation>
    </message>
    <message>
        <source>La prima versione. Si gioca con il mouse, con un dito o con la tastiera, anche con un lettore di schermo. Un secondo avvio porta in primo piano la finestra del gioco già aperto.</source>
        <translation>Pierwsza wersja. Grać można myszką, palcem albo klawiaturą, także z czytnikiem ekranu. Ponowne uruchomienie gry przenosi na wierzch okno gry, która jest już otwarta.</translation>
    </message>
    <message>
        <source>Gioco dell&apos;orologio</source>
        <translation>Gra z zegarem</translation>
    </message>
    <message>
        <source>Ruota la lancetta di un quarto di giro e impara a leggere l&apos;orologio</source>
        <translation>Obróć wskazówkę o ćwierć obrotu i naucz się odczytywać godziny</translation>
    </message>
    <message>
        <source>orologio;ore;lancetta;quarto;orario;antiorario;bambini;scuola;</source>
        <translation>zegar;godziny;wskazówka;ćwierć;w prawo;w lewo;dzieci;szkoła;</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Użycie: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[opcje]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opcje:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Nieznana opcja &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Nieznane opcje: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Brak wartości po &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Nieoczekiwana wartość po &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>ScreenFit</name>
    <message>
        <source>quartigiro: %1=&quot;%2&quot; non è un valore valido; si gioca senza</source>
        <translation>quartigiro: %1=&quot;%2&quot; to niepoprawna wartość; gra działa bez niej</translation>
    </message>
    <message>
        <source>quartigiro: con %1 la finestra non sta nello schermo; si gioca alla grandezza che ci sta</source>
        <translation>quartigiro: przy %1 okno nie mieści się na ekranie; gra działa w rozmiarze, który się mieści</translation>
    </message>
    <message>
        <source>quartigiro: -qwindowgeometry &quot;%1&quot; non sta nello schermo; si gioca a &quot;%2&quot;</source>
        <translation>quartigiro: -qwindowgeometry &quot;%1&quot; nie mieści się na ekranie; gra działa w &quot;%2&quot;</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>quartigiro: %1 non si può leggere; valgono le scelte predefinite</source>
        <translation>quartigiro: nie można odczytać %1; obowiązują ustawienia domyślne</translation>
    </message>
    <message>
        <source>quartigiro: %1 non si può scrivere; la scelta vale finché il gioco non finisce</source>
        <translation>quartigiro: nie można zapisać %1; wybór obowiązuje do końca gry</translation>
    </message>
    <message>
        <source>non è tutto in formato INI; vale solo ciò che si è potuto leggere</source>
        <translation>nie wszystko jest w formacie INI; obowiązuje tylko to, co udało się odczytać</translation>
    </message>
    <message>
        <source>%1 deve valere true o false; vale la scelta predefinita</source>
        <translation>%1 musi mieć wartość true lub false; obowiązuje ustawienie domyślne</translation>
    </message>
    <message>
        <source>quartigiro: %1 non è un file ordinario; valgono le scelte predefinite</source>
        <translation>quartigiro: %1 nie jest zwykłym plikiem; obowiązują ustawienia domyślne</translation>
    </message>
    <message>
        <source>quartigiro: %1 supera i %2 KB; valgono le scelte predefinite</source>
        <translation>quartigiro: %1 ma więcej niż %2 KB; obowiązują ustawienia domyślne</translation>
    </message>
    <message>
        <source>quartigiro: né XDG_CONFIG_HOME né HOME indicano una cartella; la scelta vale finché il gioco non finisce</source>
        <translation>quartigiro: ani XDG_CONFIG_HOME, ani HOME nie wskazuje folderu; wybór obowiązuje do końca gry</translation>
    </message>
    <message>
        <source>%1 deve valere off, one o two; vale la scelta predefinita</source>
        <translation>%1 musi mieć wartość off, one lub two; obowiązuje ustawienie domyślne</translation>
    </message>
    <message>
        <source>%1 deve essere un numero di secondi da %2 a %3</source>
        <translation>%1 musi być liczbą sekund od %2 do %3</translation>
    </message>
    <message>
        <source>%1; vale la scelta predefinita</source>
        <translation>%1; obowiązuje ustawienie domyślne</translation>
    </message>
    <message>
        <source>%1; vale %2</source>
        <translation>%1; obowiązuje %2</translation>
    </message>
</context>
<context>
    <name>SettingsMenu</name>
    <message>
        <source>Impostazioni</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Suoni</source>
        <translation>Dźwięki</translation>
    </message>
    <message>
        <source>Voce</source>
        <translation>Głos</translation>
    </message>
    <message>
        <source>Voce (non disponibile in questa lingua)</source>
        <translation>Głos (niedostępny w tym języku)</translation>
    </message>
    <message>
        <source>Porta il sole con due clic</source>
        <translation>Przenoszenie słońca dwoma kliknięciami</translation>
    </message>
    <message>
        <source>Lingua</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>non si può salvare: vale fino all&apos;uscita</source>
        <translation>nie można zapisać: obowiązuje do wyjścia</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Sensori</source>
        <translation>Przyciski</translation>
    </message>
    <message>
        <source>Nessun sensore</source>
        <translation>Bez przycisku</translation>
    </message>
    <message>
        <source>Un sensore: la scelta evidenziata avanza da sola</source>
        <translation>Jeden przycisk: podświetlenie przesuwa się samo</translation>
    </message>
    <message>
        <source>Due sensori: il primo fa avanzare, il secondo sceglie</source>
        <translation>Dwa przyciski: pierwszy przesuwa, drugi wybiera</translation>
    </message>
    <message>
        <source>Tempo per ogni scelta</source>
        <translation>Czas na każdy wybór</translation>
    </message>
</context>
<context>
    <name>SoundAndVoice</name>
    <message>
        <source>%1: niente suoni (%2)</source>
        <translation>%1: bez dźwięków (%2)</translation>
    </message>
    <message>
        <source>%1: niente voce (%2)</source>
        <translation>%1: bez głosu (%2)</translation>
    </message>
</context>
<context>
    <name>SpeechClient</name>
    <message>
        <source>%1: nessun servizio di sintesi vocale (%2); la voce tace</source>
        <translation>%1: brak usługi syntezy mowy (%2); głos milczy</translation>
    </message>
</context>
<context>
    <name>SpokenText</name>
    <message>
        <source>sull&apos;%1</source>
        <translation>na %1</translation>
    </message>
    <message>
        <source>sul %1</source>
        <translation>na %1</translation>
    </message>
    <message>
        <source>Il sole è %1. Giralo di un quarto di giro in senso orario.</source>
        <translation>Słońce jest %1. Obróć je o ćwierć obrotu w prawo.</translation>
    </message>
    <message>
        <source>Il sole è %1. Giralo di un quarto di giro in senso antiorario.</source>
        <translation>Słońce jest %1. Obróć je o ćwierć obrotu w lewo.</translation>
    </message>
    <message>
        <source>Giusto! Punteggio %1.</source>
        <translation>Dobrze! Punkty: %1.</translation>
    </message>
    <message>
        <source>Sbagliato. Punteggio %1.</source>
        <translation>Źle. Punkty: %1.</translation>
    </message>
    <message>
        <source>Il sole è tornato %1.</source>
        <translation>Słońce wróciło %1.</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>%1: il bus di sessione non ha risposto; questa è una partita a sé</source>
        <translation>%1: magistrala sesji nie odpowiedziała; to osobna gra</translation>
    </message>
    <message>
        <source>%1: il gioco già avviato non ha risposto; questa è una partita a sé</source>
        <translation>%1: uruchomiona już gra nie odpowiedziała; to osobna gra</translation>
    </message>
    <message>
        <source>%1: lingua sconosciuta &apos;%2&apos;; si gioca in italiano</source>
        <extracomment>The game goes on in the language of this translation.</extracomment>
        <translation>%1: nieznany język &apos;%2&apos;; gra jest po polsku</translation>
    </message>
</context>
<context>
    <name>StartUpFailure</name>
    <message>
        <source>(%1 non impostato)</source>
        <translation>(%1 nie ustawiono)</translation>
    </message>
    <message>
        <source>su %1 &quot;%2&quot;</source>
        <translation>na %1 &quot;%2&quot;</translation>
    </message>
    <message>
        <source>un server X11 %1</source>
        <translation>serwer X11 %1</translation>
    </message>
    <message>
        <source>un compositor Wayland %1</source>
        <translation>kompozytor Wayland %1</translation>
    </message>
    <message>
        <source>lo schermo &quot;%1&quot;</source>
        <translation>ekran &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1: nessuno schermo disponibile (provati: %2)</source>
        <translation>%1: żaden ekran nie jest dostępny (próbowano: %2)</translation>
    </message>
    <message>
        <source>, poi </source>
        <translation>, potem </translation>
    </message>
    <message>
        <source>%1: impossibile avviare la grafica (manca il supporto per &quot;%2&quot;)</source>
        <translation>%1: nie można uruchomić grafiki (brak obsługi &quot;%2&quot;)</translation>
    </message>
</context>
</TS>
